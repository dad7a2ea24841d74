/*
 * Checks how Settings::load lays a user file over a defaults file over built-in values, and what
 * it logs on the way. The tests write JSON into a temporary folder, load it and compare the fields
 * and the captured log lines. A faulty key costs only that key, while a file that cannot be parsed
 * or is too large is dropped whole. The translation key has rules of its own: it counts only from
 * the user file and must not appear in the log.
 */
#include "ServiceTestSupport.h"

#include "engine/core/UserPaths.h"
#include "engine/services/Settings.h"

#include <fstream>

using namespace eng;
using namespace eng::test;

namespace {

// The ending -d marks a value from this file and -u, in the tests, one from the user file, so a
// result shows its source. The empty apiKey raises no error here, unlike one that is filled in.
const char* const defaultsJson = R"({
  "ads": { "appId": "app-d", "interstitialUnit": "i-d", "rewardedUnit": "r-d", "bannerUnit": "b-d",
           "fullScreenUnit": "f-d", "testDeviceId": "t-d",
           "localProvider": { "loadDelaySeconds": 2.0, "fillRate": 0.5, "rewardedSeconds": 4, "seed": 9 } },
  "videoAds": { "gameId": "g-d" },
  "links": { "appStorePage": "https://d.example/app", "makerStorePage": "https://d.example/maker" },
  "translation": { "endpoint": "https://d.example", "apiKey": "" },
  "analytics": { "enabled": true }
})";

class SettingsTest : public ::testing::Test {
protected:
    // Each test starts from these defaults; those that need others overwrite the file before they
    // load.
    void SetUp() override { write(defaultsFile, defaultsJson); }

    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // load follows. Opening it truncates, so a second write replaces the first.
    static void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

    // Overwrites the user file on each call, so one test can load several in turn.
    Settings loadWithUser(const std::string& userJson) {
        write(userFile, userJson);
        return Settings::load(defaultsFile, userFile);
    }

    // Must stay declared before the two paths, which are initialised from it.
    TempFolder folder;
    std::filesystem::path defaultsFile = folder / "defaults.json";
    std::filesystem::path userFile = folder / "user.json";
};

TEST_F(SettingsTest, UserFileOverridesOnlyTheKeysItNames) {
    // The user file names localProvider but only its fillRate, so the merge has to go down into
    // nested groups: the delay, rewarded seconds and seed beside it keep their defaults.
    Settings s = loadWithUser(R"({"ads": {"bannerUnit": "b-u", "localProvider": {"fillRate": 0.25}},
                                  "analytics": {"enabled": false}})");
    EXPECT_EQ(s.bannerUnitId, "b-u");
    EXPECT_DOUBLE_EQ(s.localAdFillRate, 0.25);
    EXPECT_FALSE(s.analyticsEnabled);
    EXPECT_EQ(s.adsAppId, "app-d");
    EXPECT_EQ(s.interstitialUnitId, "i-d");
    EXPECT_EQ(s.rewardedUnitId, "r-d");
    EXPECT_EQ(s.fullScreenUnitId, "f-d");
    EXPECT_EQ(s.testDeviceId, "t-d");
    EXPECT_EQ(s.videoAdsGameId, "g-d");
    EXPECT_EQ(s.appStoreLink, "https://d.example/app");
    EXPECT_EQ(s.makerStoreLink, "https://d.example/maker");
    EXPECT_EQ(s.translationEndpoint, "https://d.example");
    EXPECT_DOUBLE_EQ(s.localAdLoadDelaySeconds, 2.0);
    EXPECT_DOUBLE_EQ(s.localAdRewardedSeconds, 4.0);
    EXPECT_EQ(s.localAdSeed, 9u);
}

TEST_F(SettingsTest, MissingUserFileIsNoErrorButAMissingDefaultsFileIs) {
    CapturedLog log;
    Settings s = Settings::load(defaultsFile, folder / "absent.json");
    EXPECT_EQ(s.adsAppId, "app-d");
    EXPECT_TRUE(log.linesAt(LogLevel::Error).empty());

    // With neither file present the built-in values remain, and they include an app id.
    Settings builtIn = Settings::load(folder / "no-defaults.json", folder / "absent.json");
    EXPECT_EQ(log.countContaining(LogLevel::Error, "no-defaults.json"), 1);
    EXPECT_FALSE(builtIn.adsAppId.empty());
}

// A user file with one faulty key and the part of the error message that must name it. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct BadKey {
    const char* name;
    const char* userJson;
    const char* errorPart;
};

// GoogleTest finds this through the namespace of the type and prints the name on failure instead
// of the bytes of the struct.
void PrintTo(const BadKey& c, std::ostream* out) { *out << c.name; }

class BadUserFileTest : public SettingsTest, public ::testing::WithParamInterface<BadKey> {};

// Each file also sets ads.bannerUnit well, which must still be taken.
TEST_P(BadUserFileTest, BadKeyIsNamedAndKeepsItsDefaultWhileGoodKeysApply) {
    CapturedLog log;
    Settings s = loadWithUser(GetParam().userJson);
    auto errors = log.linesAt(LogLevel::Error);
    // Exactly one error: a bad key must not set off further messages. This is an assertion because
    // errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << log.all();
    EXPECT_NE(errors[0].find(userFile.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().errorPart), std::string::npos) << errors[0];
    EXPECT_EQ(s.bannerUnitId, "b-u");
    // The same defaults are checked in each case, so a fault in one key must not disturb the
    // others either.
    EXPECT_DOUBLE_EQ(s.localAdFillRate, 0.5);
    EXPECT_EQ(s.localAdSeed, 9u);
    EXPECT_TRUE(s.analyticsEnabled);
    EXPECT_EQ(s.appStoreLink, "https://d.example/app");
    EXPECT_EQ(s.translationEndpoint, "https://d.example");
}

// A bad value is replaced by the default, not adjusted: a fillRate of 1.5 gives 0.5 rather than 1,
// and a seed of 1.5 or -1 gives 9. The lambda at the end names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadUserFileTest,
    ::testing::Values(
        BadKey{"wrongType", R"({"ads": {"bannerUnit": "b-u"}, "analytics": {"enabled": "yes"}})",
               "key \"analytics.enabled\" must be true or false"},
        BadKey{"unknownKey", R"({"ads": {"bannerUnit": "b-u", "bannerUnitt": "x"}})",
               "key \"ads.bannerUnitt\" is not a known"},
        BadKey{"unknownGroup", R"({"ads": {"bannerUnit": "b-u"}, "sound": {"volume": 1}})",
               "key \"sound\" is not a known"},
        BadKey{"groupNotObject", R"({"ads": {"bannerUnit": "b-u", "localProvider": 3}})",
               "key \"ads.localProvider\" must be a JSON object"},
        BadKey{"fillRateOutOfRange", R"({"ads": {"bannerUnit": "b-u", "localProvider": {"fillRate": 1.5}}})",
               "key \"ads.localProvider.fillRate\" must be a number from 0 to 1"},
        BadKey{"seedNotWhole", R"({"ads": {"bannerUnit": "b-u", "localProvider": {"seed": 1.5}}})",
               "key \"ads.localProvider.seed\" must be a whole number"},
        BadKey{"seedNegative", R"({"ads": {"bannerUnit": "b-u", "localProvider": {"seed": -1}}})",
               "key \"ads.localProvider.seed\" must be a whole number"},
        BadKey{"linkNotHttps", R"({"ads": {"bannerUnit": "b-u"}, "links": {"appStorePage": "http://x.example"}})",
               "key \"links.appStorePage\" must be an https:// link"},
        BadKey{"unknownAdPresenter", R"({"ads": {"bannerUnit": "b-u", "localProvider": {"presenter": "fancy"}}})",
               "key \"ads.localProvider.presenter\" must be \"drawn\" or \"headless\""},
        BadKey{"endpointNotHttp", R"({"ads": {"bannerUnit": "b-u"}, "translation": {"endpoint": "file:///etc"}})",
               "key \"translation.endpoint\" must be empty or an http"}),
    [](const auto& info) { return std::string(info.param.name); });

// A user file that is faulty as a whole, with the part of the message that tells why.
struct BrokenFile {
    const char* name;
    const char* userJson;
    const char* errorPart;
};

void PrintTo(const BrokenFile& c, std::ostream* out) { *out << c.name; }

class BrokenUserFileTest : public SettingsTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenUserFileTest, WholeFileIsIgnoredWithAnErrorNamingIt) {
    CapturedLog log;
    Settings s = loadWithUser(GetParam().userJson);
    auto errors = log.linesAt(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << log.all();
    EXPECT_NE(errors[0].find(userFile.string()), std::string::npos);
    EXPECT_NE(errors[0].find(GetParam().errorPart), std::string::npos) << errors[0];
    // The default holds even where the file sets bannerUnit correctly before the fault, so nothing
    // is kept from the part that was readable.
    EXPECT_EQ(s.bannerUnitId, "b-d");
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenUserFileTest,
                         ::testing::Values(BrokenFile{"badJson", "{\"ads\": {\"bannerUnit\": \"b-u\"},\n  oops}",
                                                      "is not valid JSON (line 2, column 3)"},
                                           BrokenFile{"notAnObject", "[\"ads\"]", "must hold a JSON object"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Valid JSON, but a megabyte of it: refused before it is read into memory.
TEST_F(SettingsTest, AFileFarLargerThanAnySettingsIsIgnoredUnread) {
    CapturedLog log;
    Settings s = loadWithUser("{\"ads\": {\"bannerUnit\": \"b-u\"}, \"pad\": \"" + std::string(1 << 20, 'x') + "\"}");
    auto errors = log.linesAt(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << log.all();
    EXPECT_NE(errors[0].find(userFile.string()), std::string::npos);
    // "pad" is no known key, so a load that did read the file could also log one error naming it.
    // This word and the default banner unit below tell the refusal by size apart.
    EXPECT_NE(errors[0].find("allowed"), std::string::npos) << errors[0];
    EXPECT_EQ(s.bannerUnitId, "b-d");
}

TEST_F(SettingsTest, BadDefaultsKeyKeepsTheBuiltInValue) {
    CapturedLog log;
    // A bad key in the user file falls back to the defaults file; here the fault is in the
    // defaults file itself, so the built-in value is what remains.
    write(defaultsFile, R"({"ads": {"appId": 12, "bannerUnit": "b-d"}})");
    Settings s = Settings::load(defaultsFile, {});
    EXPECT_EQ(s.adsAppId, "local-app");
    EXPECT_EQ(s.bannerUnitId, "b-d");
    EXPECT_EQ(log.countContaining(LogLevel::Error, "key \"ads.appId\" must be a text; the built-in value is kept"), 1);
}

TEST_F(SettingsTest, TranslationKeyIsTakenOnlyFromTheUserFile) {
    CapturedLog log;
    write(defaultsFile, R"({"translation": {"apiKey": "shipped-key-123"}})");
    Settings shipped = Settings::load(defaultsFile, folder / "absent.json");
    EXPECT_TRUE(shipped.translationKey.empty());
    // Counted before the next load, which reads the same defaults file again.
    EXPECT_EQ(log.countContaining(LogLevel::Error, "\"translation.apiKey\" is a secret"), 1);

    // The defaults file still holds its own key, so the user's key has to be the one that arrives.
    Settings user = loadWithUser(R"({"translation": {"apiKey": "user-key-456"}})");
    EXPECT_EQ(user.translationKey, "user-key-456");
}

TEST_F(SettingsTest, TranslationKeyNeverReachesTheLog) {
    CapturedLog log;
    const std::string secret = "s3cr3t-k3y-value";
    // Two errors come from this load, for the endpoint of the wrong type and for the unknown key,
    // both in a file that holds the secret.
    loadWithUser("{\"translation\": {\"apiKey\": \"" + secret + "\", \"endpoint\": 5}, \"extra\": 1}");
    // The comma is missing right after the secret, where a parser message that quotes nearby text
    // would reveal it.
    loadWithUser("{\"translation\": {\"apiKey\": \"" + secret + "\" \"endpoint\": \"\"}}");
    // The string is never closed, so the secret is the last thing read before the failure.
    loadWithUser("{\"translation\": {\"apiKey\": \"" + secret);
    write(defaultsFile, "{\"translation\": {\"apiKey\": \"" + secret + "\"}}");
    Settings::load(defaultsFile, {});
    // Two errors from the first load and one from each of the other three make 5. The count shows
    // that the messages were written at all, without which the search below would prove nothing.
    EXPECT_GE(log.linesAt(LogLevel::Error).size(), 5u);
    EXPECT_EQ(log.all().find(secret), std::string::npos) << log.all();
}

TEST_F(SettingsTest, UserFileWithAKeyThatOthersCanReadIsWarnedAbout) {
    CapturedLog log;
    write(userFile, R"({"translation": {"apiKey": "k"}})");
    using P = std::filesystem::perms;
    // Set explicitly after writing, so the result does not depend on the umask of whoever runs the
    // tests.
    std::filesystem::permissions(userFile, P::owner_read | P::owner_write | P::group_read | P::others_read);
    Settings::load(defaultsFile, userFile);
    EXPECT_EQ(log.countContaining(LogLevel::Warning, "chmod 600"), 1);

    std::filesystem::permissions(userFile, P::owner_read | P::owner_write);
    Settings::load(defaultsFile, userFile);
    // The captured log keeps the first warning, so a count that is still 1 means the load of the
    // owner-only file added none.
    EXPECT_EQ(log.countContaining(LogLevel::Warning, "chmod 600"), 1);
}

TEST(ShippedSettingsTest, DefaultsFileOfTheGameIsClean) {
    CapturedLog log;
    // No user file is given, so any error in the log comes from the shipped file.
    Settings s = Settings::load(UserPaths::contentDir() / "settings.json", {});
    EXPECT_TRUE(log.linesAt(LogLevel::Error).empty()) << log.all();
    EXPECT_FALSE(s.rewardedUnitId.empty());
    EXPECT_FALSE(s.videoAdsGameId.empty());
    EXPECT_TRUE(s.appStoreLink.starts_with("https://"));
    EXPECT_TRUE(s.makerStoreLink.starts_with("https://"));
    EXPECT_EQ(s.localAdPresenter, "drawn");
    EXPECT_FALSE(s.houseAdTitle.empty());
    EXPECT_FALSE(s.houseAdEmoji.empty());
}

} // namespace
