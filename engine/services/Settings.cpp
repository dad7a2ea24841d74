/*
 * Builds the settings in layers: built-in values, then the defaults file, then the user's file,
 * each overwriting just the keys it holds validly. A table ties each dotted key to a checking rule
 * and a member of Settings, and the reader walks the JSON tree, looks keys up there, checks each
 * value and then stores it. A bad key costs only itself, while a file that cannot be parsed
 * changes nothing. Faults are logged and never thrown to the caller.
 */
#include "engine/services/Settings.h"

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

namespace eng {
namespace {

using Json = nlohmann::json;

// A settings file is a few hundred bytes; one far larger is not read into memory at all.
constexpr std::uintmax_t kMaxSettingsBytes = 256 * 1024;

// The rule checks a value before assign() converts it to the member's type, so the two must agree
// in each table row: Flag with bool, Seconds and Fraction with double, Seed with std::uint32_t,
// the others with std::string.
enum class Rule { Text, HttpsLink, HttpUrlOrEmpty, Flag, Seconds, Fraction, Seed, AdPresenterKind };

using Field = std::variant<std::string Settings::*, bool Settings::*, double Settings::*, std::uint32_t Settings::*>;

struct Entry {
    const char* key;
    Rule rule;
    Field field;
    // A secret must be a text setting, because readEntry() takes its value as a string. It is
    // accepted from the user's file, and from the defaults file only when empty.
    bool secret = false;
};

// A row here is enough to make a key known: the groups above it are worked out from the dots in
// its name.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> list = {
        {"ads.appId", Rule::Text, &Settings::adsAppId},
        {"ads.interstitialUnit", Rule::Text, &Settings::interstitialUnitId},
        {"ads.rewardedUnit", Rule::Text, &Settings::rewardedUnitId},
        {"ads.bannerUnit", Rule::Text, &Settings::bannerUnitId},
        {"ads.fullScreenUnit", Rule::Text, &Settings::fullScreenUnitId},
        {"ads.testDeviceId", Rule::Text, &Settings::testDeviceId},
        {"ads.localProvider.loadDelaySeconds", Rule::Seconds, &Settings::localAdLoadDelaySeconds},
        {"ads.localProvider.fillRate", Rule::Fraction, &Settings::localAdFillRate},
        {"ads.localProvider.rewardedSeconds", Rule::Seconds, &Settings::localAdRewardedSeconds},
        {"ads.localProvider.seed", Rule::Seed, &Settings::localAdSeed},
        {"ads.localProvider.interstitialFirstAfterSeconds", Rule::Seconds,
         &Settings::localAdInterstitialFirstAfterSeconds},
        {"ads.localProvider.interstitialGapSeconds", Rule::Seconds, &Settings::localAdInterstitialGapSeconds},
        {"ads.localProvider.presenter", Rule::AdPresenterKind, &Settings::localAdPresenter},
        {"ads.houseAd.title", Rule::Text, &Settings::houseAdTitle},
        {"ads.houseAd.emoji", Rule::Text, &Settings::houseAdEmoji},
        {"ads.houseAd.line", Rule::Text, &Settings::houseAdLine},
        {"videoAds.gameId", Rule::Text, &Settings::videoAdsGameId},
        {"links.appStorePage", Rule::HttpsLink, &Settings::appStoreLink},
        {"links.makerStorePage", Rule::HttpsLink, &Settings::makerStoreLink},
        {"translation.endpoint", Rule::HttpUrlOrEmpty, &Settings::translationEndpoint},
        {"translation.apiKey", Rule::Text, &Settings::translationKey, true},
        {"analytics.enabled", Rule::Flag, &Settings::analyticsEnabled},
    };
    return list;
}

const Entry* findEntry(const std::string& key) {
    for (const auto& entry : entries())
        if (key == entry.key) return &entry;
    return nullptr;
}

// True when some known key lies below this one. "ads" is a group because "ads.appId" starts with
// "ads."; the added dot keeps "ad" from matching.
bool isGroup(const std::string& key) {
    const std::string prefix = key + ".";
    return std::any_of(entries().begin(), entries().end(),
                       [&](const Entry& e) { return std::string_view(e.key).starts_with(prefix); });
}

constexpr double maxSeconds = 600.0;

// Returns nothing for a good value, else a phrase that keyError() sets after the key's name. Each
// case tests the JSON type first, since reading a value as the wrong type throws.
std::optional<std::string> problemWith(Rule rule, const Json& value) {
    switch (rule) {
    case Rule::Text:
        if (!value.is_string()) return "must be a text";
        return std::nullopt;
    case Rule::HttpsLink: {
        if (!value.is_string()) return "must be a text";
        const auto& text = value.get_ref<const std::string&>();
        // The prefix has 8 characters, so a longer text has something after it. Taking characters
        // as unsigned keeps UTF-8 bytes above 127 from counting as negative and so as spaces.
        bool wellFormed = text.starts_with("https://") && text.size() > 8 &&
                          std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' '; });
        if (!wellFormed) return "must be an https:// link without spaces";
        return std::nullopt;
    }
    case Rule::HttpUrlOrEmpty: {
        if (!value.is_string()) return "must be a text";
        const auto& text = value.get_ref<const std::string&>();
        if (!text.empty() && !text.starts_with("https://") && !text.starts_with("http://"))
            return "must be empty or an http:// or https:// address";
        return std::nullopt;
    }
    case Rule::Flag:
        if (!value.is_boolean()) return "must be true or false";
        return std::nullopt;
    case Rule::Seconds:
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
            value.get<double>() > maxSeconds)
            return "must be a number of seconds from 0 to 600";
        return std::nullopt;
    case Rule::Fraction:
        // Stated as "not within the range" so that a NaN, which fails both comparisons, is refused
        // too.
        if (!value.is_number() || !(value.get<double>() >= 0.0 && value.get<double>() <= 1.0))
            return "must be a number from 0 to 1";
        return std::nullopt;
    case Rule::Seed:
        // 7.0 is refused, being stored as a floating-point number. A whole number too large for
        // long long wraps to a negative one, as 18446744073709551615 does to -1, and is refused by
        // the test below zero.
        if (!value.is_number_integer() || value.get<long long>() < 0 ||
            value.get<long long>() > static_cast<long long>(UINT32_MAX))
            return "must be a whole number from 0 to 4294967295";
        return std::nullopt;
    case Rule::AdPresenterKind:
        if (!value.is_string() || (value != "drawn" && value != "headless"))
            return "must be \"drawn\" or \"headless\"";
        return std::nullopt;
    }
    return "has an unknown rule";
}

// The member pointer held in the field decides the type asked of the JSON value. Call this only
// after problemWith() has passed the value, or the conversion may throw.
void assign(Settings& settings, const Field& field, const Json& value) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(settings.*member)>;
            settings.*member = value.get<T>();
        },
        field);
}

enum class FileRole { Defaults, User };

class FileReader {
public:
    FileReader(Settings& settings, std::filesystem::path file, FileRole role)
        : settings_(settings),
          file_(std::move(file)),
          role_(role) {}

    // Nothing is stored until the whole text has parsed and its top is an object. After that, keys
    // are stored one by one, and a bad one does not undo those before it.
    void read() {
        std::optional<std::string> text = readWholeFile();
        if (!text) return;
        Json root;
        try {
            root = Json::parse(*text);
        } catch (const Json::parse_error& e) {
            // The library's own message quotes the text around the fault, which may be a
            // secret, so only the position is reported.
            error("is not valid JSON (" + positionOf(*text, e.byte) + "); the whole file is ignored");
            return;
        } catch (const Json::exception&) {
            // A number too large for a double, say.
            error("holds a value that cannot be read; the whole file is ignored");
            return;
        }
        if (!root.is_object()) {
            error("must hold a JSON object at its top; the whole file is ignored");
            return;
        }
        readGroup(root, "");
        warnIfSecretIsExposed();
    }

private:
    std::optional<std::string> readWholeFile() {
        std::error_code ec;
        // The user's file is optional, so its absence goes unreported.
        if (!std::filesystem::exists(file_, ec)) {
            if (role_ == FileRole::Defaults)
                Log::error("settings file \"" + file_.string() + "\" is missing; using the built-in values");
            return std::nullopt;
        }
        std::string problem;
        auto text = FileText::read(file_, problem, kMaxSettingsBytes);
        if (!text) error("cannot be read (" + problem + "); it is ignored");
        return text;
    }

    static std::string positionOf(const std::string& text, std::size_t byte) {
        std::size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
        int line = 1, column = 1;
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    // Joins names with dots on the way down: "ads", then "localProvider", then "seed" becomes
    // "ads.localProvider.seed". A name already written with dots at the top level finds the same
    // entry.
    void readGroup(const Json& group, const std::string& prefix) {
        for (const auto& [name, value] : group.items()) {
            const std::string key = prefix.empty() ? name : prefix + "." + name;
            if (const Entry* entry = findEntry(key)) {
                readEntry(*entry, value);
            } else if (isGroup(key)) {
                if (value.is_object())
                    readGroup(value, key);
                else
                    keyError(key, "must be a JSON object of settings");
            } else {
                keyError(key, "is not a known setting");
            }
        }
    }

    void readEntry(const Entry& entry, const Json& value) {
        if (auto problem = problemWith(entry.rule, value)) {
            keyError(entry.key, *problem);
            return;
        }
        if (entry.secret && role_ == FileRole::Defaults && !value.get_ref<const std::string&>().empty()) {
            keyError(entry.key,
                     "is a secret and is read only from the user settings file " + Settings::userFilePath().string());
            return;
        }
        assign(settings_, entry.field, value);
        // Noted for the permission check that follows the reading; an empty secret needs no
        // warning.
        if (entry.secret && !value.get_ref<const std::string&>().empty()) secretSet_ = true;
    }

    void warnIfSecretIsExposed() {
        if (!secretSet_) return;
        std::error_code ec;
        auto perms = std::filesystem::status(file_, ec).permissions();
        // Without readable permissions there is nothing to judge, so no warning is given.
        if (ec) return;
        using P = std::filesystem::perms;
        // Mode 640 brings the warning and 600 does not; the secret is used either way.
        if ((perms & (P::group_read | P::others_read)) != P::none)
            Log::warning("settings file \"" + file_.string() +
                         "\" holds a secret and can be read by other users; restrict it to its owner "
                         "(chmod 600)");
    }

    void error(const std::string& what) { Log::error("settings file \"" + file_.string() + "\" " + what); }

    void keyError(const std::string& key, const std::string& what) {
        // For the user's file, the default is whatever the built-in values and the defaults file
        // left in place.
        const char* fallback = role_ == FileRole::Defaults ? "the built-in value is kept" : "the default is kept";
        error("key \"" + key + "\" " + what + "; " + fallback);
    }

    // Both readers write into the same object, owned by load(), so the second builds on what the
    // first stored.
    Settings& settings_;
    std::filesystem::path file_;
    FileRole role_;
    bool secretSet_ = false;
};

// Fields not named here keep the values a new Settings starts with.
Settings builtIn() {
    Settings s;
    s.adsAppId = "local-app";
    s.interstitialUnitId = "local-interstitial";
    s.rewardedUnitId = "local-rewarded";
    s.bannerUnitId = "local-banner";
    s.fullScreenUnitId = "local-full-screen";
    s.testDeviceId = "local-test-device";
    s.videoAdsGameId = "local-video-game";
    return s;
}

} // namespace

// The order gives the user's file the last word. An empty user path leaves that layer out.
Settings Settings::load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile) {
    Settings settings = builtIn();
    FileReader(settings, defaultsFile, FileRole::Defaults).read();
    if (!userFile.empty()) FileReader(settings, userFile, FileRole::User).read();
    return settings;
}

Settings Settings::loadForUser() { return load(defaultsFilePath(), userFilePath()); }

std::filesystem::path Settings::defaultsFilePath() { return UserPaths::contentDir() / "settings.json"; }

std::filesystem::path Settings::userFilePath() { return UserPaths::configDir() / "settings.json"; }

} // namespace eng
