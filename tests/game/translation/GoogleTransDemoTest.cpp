/*
 * Tests the translation controller from its drop-downs to its labels, against a local server that
 * records requests and gives prepared answers. A typical test sets the device language and the
 * reply, builds a screen, starts a translation, then runs frames until a label or a log line
 * changes, because answers arrive during later frames. It covers the choice of language codes, the
 * free and the keyed request, the messages for failures, and which controller serves as the
 * instance across scene loads. Status line, result label and log are checked together, so a
 * failure has to tell the player something and leave the old result standing.
 */
#include "TranslationTestSupport.h"

#include "engine/data/SceneList.h"
#include "engine/services/TranslationLanguages.h"

#include <fstream>

namespace game::testing {
namespace {

using eng::Language;
using eng::LogLevel;
using Json = nlohmann::json;
using Options = std::vector<std::string>;

// Builds the expected list of a drop-down: its own leading entry, then the map's names in the
// map's order. Comparing whole vectors makes a missing, extra or moved language fail.
Options withFirst(const std::string& first) {
    Options options{first};
    for (const auto& name : eng::TranslationLanguages::names()) options.push_back(name);
    return options;
}

// ------------------------------------------------------------ languages

using TranslationLanguageChoice = TranslationWorld;

TEST_F(TranslationLanguageChoice, DropDownsOfferEveryMapLanguageInOrderAfterTheirOwnFirstOption) {
    ScreenParts s = buildScreen();
    EXPECT_EQ(s.from->options, withFirst("AnyLanaguage"));
    EXPECT_EQ(s.to->options, withFirst("LocalLanguage"));
    EXPECT_EQ(s.to->selectedText(), "LocalLanguage");
}

// A device language and whether the translation map contains it.
struct SystemLanguageCase {
    Language language;
    bool known;
};

// GoogleTest finds PrintTo through the parameter's namespace and uses it in failure messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const SystemLanguageCase& c, std::ostream* out) { *out << eng::languageName(c.language); }

class TranslationSystemLanguage : public TranslationWorld, public ::testing::WithParamInterface<SystemLanguageCase> {};

TEST_P(TranslationSystemLanguage, IsSetAndLoggedOnlyForALanguageOfTheMap) {
    // Set before the screen is built, because the flag and the log line are read straight after
    // building.
    systemLanguageIs(GetParam().language);
    ScreenParts s = buildScreen();
    const std::string name(eng::languageName(GetParam().language));
    EXPECT_EQ(s.controller->hasSystemLanguage, GetParam().known);
    EXPECT_EQ(log.count(LogLevel::Info, name), GetParam().known ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationSystemLanguage,
                         ::testing::Values(SystemLanguageCase{Language::English, true},
                                           SystemLanguageCase{Language::Arabic, true},
                                           SystemLanguageCase{Language::Japanese, true},
                                           SystemLanguageCase{Language::Korean, false},
                                           SystemLanguageCase{Language::ChineseSimplified, false},
                                           SystemLanguageCase{Language::Unknown, false}));

// One choice of target: the device language, the option picked, and the code the request should
// carry.
struct TargetCase {
    const char* name;
    Language system;
    const char* option;
    const char* code;  // empty: no language to translate into
};

void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.name; }

class TranslationTarget : public TranslationWorld, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TranslationTarget, SendsTheCodeOfTheChosenLanguageOrNamesTheMissingOne) {
    // Prepared for the rows without a target too, so there an unchanged label cannot be put down
    // to a server with nothing to say.
    server.respondWith(200, R"({"translatedText": "done"})");
    systemLanguageIs(GetParam().system);
    ScreenParts s = buildScreen();
    translate(s, "Hello", "AnyLanaguage", GetParam().option);
    const std::string code = GetParam().code;
    // A row with a code must reach the server; one without must stop before sending, which the
    // rest of the test checks.
    if (!code.empty()) {
        ASSERT_TRUE(textBecomes(*s.result, "done"));
        EXPECT_EQ(requestBody(0)["target"], code);
        return;
    }
    std::string name = GetParam().option;
    // Messages name the real language and not the placeholder: with a Korean device, LocalLanguage
    // is reported under the name of Korean.
    if (name == "LocalLanguage") name = eng::languageName(GetParam().system);
    EXPECT_EQ(log.count(LogLevel::Error, "target not found " + name), 1);
    EXPECT_EQ(s.status->text, "There is no translation into " + name + ".");
    // Gives a request sent by mistake a few frames to go out before the list is checked for being
    // empty.
    frames(3);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(s.result->text, "earlier");
}

// The names become part of the test names, where GoogleTest wants unique ones made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Targets, TranslationTarget,
    ::testing::Values(TargetCase{"localSpanish", Language::Spanish, "LocalLanguage", "es"},
                      TargetCase{"localEnglish", Language::English, "LocalLanguage", "en"},
                      TargetCase{"chosenOverSystem", Language::English, "Japanese", "ja"},
                      TargetCase{"chosenOnAnUnknownDevice", Language::Korean, "German", "de"},
                      TargetCase{"localKorean", Language::Korean, "LocalLanguage", ""},
                      TargetCase{"localChineseTraditional", Language::ChineseTraditional, "LocalLanguage", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ requests and results

struct SourceCase {
    // The source option picked on the screen, and below it the value expected in the request's
    // source field; AnyLanaguage becomes auto, which leaves detection to the server.
    const char* option;
    const char* sent;
};

void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.option; }

class FreeTranslation : public TranslationWorld, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(FreeTranslation, SendsTextSourceAndTargetThenWritesTheResultLabel) {
    server.respondWith(200, R"({"translatedText": "Hola"})");
    ScreenParts s = buildScreen();
    translate(s, "Bonjour", GetParam().option, "Spanish");
    // Read before waiting for the answer, so the player sees progress as soon as the request
    // starts.
    EXPECT_EQ(s.status->text, "Translating...");
    ASSERT_TRUE(textBecomes(*s.result, "Hola"));
    // The whole body is compared, so an additional field such as api_key would fail here. The text
    // goes out as a plain string, whereas the keyed request sends a list.
    EXPECT_EQ(requestBody(0),
              Json({{"q", "Bonjour"}, {"source", GetParam().sent}, {"target", "es"}, {"format", "text"}}));
    // The size is checked first because the last two lines are taken from the end. The 4 bytes are
    // those of Hola, not of the JSON around it.
    auto info = log.infoLines();
    ASSERT_GE(info.size(), 2u);
    // The reply's size is logged, never its text.
    EXPECT_EQ(Options(info.end() - 2, info.end()), (Options{"0", "translation: received 4 bytes"}));
    EXPECT_EQ(log.countContaining(LogLevel::Info, "Hola"), 0);
    EXPECT_EQ(s.status->text, "Done.");
}

INSTANTIATE_TEST_SUITE_P(Sources, FreeTranslation,
                         ::testing::Values(SourceCase{"AnyLanaguage", "auto"}, SourceCase{"French", "fr"}));

using KeyedTranslation = TranslationWorld;

TEST_F(KeyedTranslation, SendsTheKeyAndWritesTheFirstTextOfTheList) {
    // Two texts in the reply show that the first is taken and the second ignored.
    server.respondWith(200, R"({"translatedText": ["Hallo", "Servus"]})");
    ScreenParts s = buildScreen();
    translate(s, "Hello", "English", "German", true);
    ASSERT_TRUE(textBecomes(*s.result, "Hallo"));
    Json body = requestBody(0);
    EXPECT_EQ(body["q"], Json::array({"Hello"}));
    EXPECT_EQ(body["source"], "en");
    EXPECT_EQ(body["target"], "de");
    EXPECT_EQ(body["api_key"], kKey);
    EXPECT_EQ(log.count(LogLevel::Info, "1"), 1);
    // Counts cannot be negative, so a sum of 0 means that the key appears in neither the info nor
    // the error lines.
    EXPECT_EQ(log.countContaining(LogLevel::Info, kKey) + log.countContaining(LogLevel::Error, kKey), 0);
}

TEST_F(KeyedTranslation, AnEmptyListKeepsTheLabelAndWarns) {
    server.respondWith(200, R"({"translatedText": []})");
    ScreenParts s = buildScreen();
    translate(s, "Hello", "English", "German", true);
    // The label is meant to stay as it was, so the warning is what signals that the answer has
    // been handled.
    ASSERT_TRUE(framesUntil([&] { return log.count(LogLevel::Warning, "callback received is a null value") == 1; }));
    EXPECT_EQ(s.result->text, "earlier");
    EXPECT_EQ(s.status->text, "The translation came back empty.");
    EXPECT_EQ(log.count(LogLevel::Info, "1"), 0);
}

// ------------------------------------------------------------ failures

using TranslationFailure = TranslationWorld;

TEST_F(TranslationFailure, EmptyInputAsksForSomethingAndSendsNothing) {
    ScreenParts s = buildScreen();
    translate(s, "", "AnyLanaguage", "French");
    EXPECT_EQ(log.count(LogLevel::Warning, "Please input something!"), 1);
    EXPECT_EQ(s.status->text, "Please input something!");
    frames(3);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(TranslationFailure, WithoutServicesTheScreenSaysNoServerIsSetUp) {
    ScreenParts s = buildScreen();
    // Taken away after the screen was built, so the controller has to look for the services when
    // the translation is asked for, and the message is expected without waiting for an answer.
    eng::Services::setCurrent(nullptr);
    translate(s, "Hello", "AnyLanaguage", "French");
    EXPECT_EQ(s.status->text, kNoServerMessage);
    EXPECT_EQ(log.countContaining(LogLevel::Error, "no translation service"), 1);
    EXPECT_EQ(s.result->text, "earlier");
}

// One failing setup: the settings in force, the server's answer, the kind of request, the exact
// status text and a part of the error line.
struct FailureCase {
    const char* name;
    bool endpoint;  // the settings name the local server
    const char* key;
    int status;  // what the server answers
    bool keyed;
    const char* shown;
    const char* logged;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class TranslationFailedRequest : public TranslationWorld, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TranslationFailedRequest, ShowsAClearMessageLogsTheReasonAndKeepsTheLabel) {
    const FailureCase& c = GetParam();
    // Replaces the settings before the screen is built; an empty address stands for a missing
    // endpoint.
    useServices(c.endpoint ? server.url() : "", c.key);
    server.respondWith(c.status, R"({"error": "boom"})");
    ScreenParts s = buildScreen();
    translate(s, "Hello", "AnyLanaguage", "French", c.keyed);
    EXPECT_EQ(s.status->text, "Translating...");
    // Even failures that need no server first show the progress text, so the test waits for it to
    // be replaced and then checks by what.
    ASSERT_TRUE(framesUntil([&] { return s.status->text != "Translating..."; }));
    EXPECT_EQ(s.status->text, c.shown);
    EXPECT_EQ(log.countContaining(LogLevel::Error, c.logged), 1);
    EXPECT_EQ(s.result->text, "earlier");
    EXPECT_EQ(log.count(LogLevel::Info, "0"), 0);
}

constexpr const char* kNoEndpoint = "no translation endpoint";

// The 200 in the first three rows shows that the fault lies in the settings and not in the reply.
// For the last two, the log line joins the HTTP status with the error field of the body.
INSTANTIATE_TEST_SUITE_P(
    Failures, TranslationFailedRequest,
    ::testing::Values(FailureCase{"noEndpointFree", false, "k", 200, false, kNoServerMessage, kNoEndpoint},
                      FailureCase{"noEndpointKeyed", false, "k", 200, true, kNoServerMessage, kNoEndpoint},
                      FailureCase{"keyedWithoutKey", true, "", 200, true, kNoKeyMessage, "translation.apiKey"},
                      FailureCase{"serverErrorFree", true, "k", 500, false, kFailedMessage, "HTTP 500: boom"},
                      FailureCase{"serverErrorKeyed", true, "k", 500, true, kFailedMessage, "HTTP 500: boom"}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ the run-long controller

using TranslationController = TranslationWorld;

// The instance stays with the first controller and only that root is kept across loads, yet the
// second still fills its own drop-downs.
TEST_F(TranslationController, FirstRootControllerIsTheInstanceAndALaterOneStillServesItsScreen) {
    ScreenParts first = buildScreen();
    ScreenParts second = buildScreen();
    EXPECT_EQ(GoogleTransDemo::Instance(), first.controller);
    EXPECT_TRUE(first.root->isPersistent());
    EXPECT_FALSE(second.root->isPersistent());
    EXPECT_EQ(second.to->options, withFirst("LocalLanguage"));
}

TEST_F(TranslationController, ControllerInsideACanvasHandsTheRoleToARootKeptAcrossSceneLoads) {
    // The process id keeps test processes running at the same time from writing to one another's
    // file.
    const auto sceneFile =
        std::filesystem::temp_directory_path() / ("translation-next-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the scene is loaded from it.
    std::ofstream(sceneFile) << R"({"objects": [{"name": "Next"}]})";
    world.setSceneList(eng::SceneList::fromEntries({{"Next", sceneFile.string()}}));

    eng::GameObject* canvas = world.createObject("Canvas", nullptr, true);
    ScreenParts s = buildScreen(&canvas->transform());
    // A controller under a canvas would go with its scene, so the role has to pass to a separate
    // object; a path without a slash shows that it is a root.
    GoogleTransDemo* kept = GoogleTransDemo::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept, s.controller);
    EXPECT_EQ(kept->gameObject().path(), "GoogleTransDemo");
    EXPECT_FALSE(canvas->isPersistent());

    ASSERT_TRUE(world.loadSceneNow("Next"));
    std::filesystem::remove(sceneFile);
    // The same pointer after the load proves that the instance was kept and not made anew, while
    // the canvas went with the old scene.
    EXPECT_EQ(GoogleTransDemo::Instance(), kept);
    EXPECT_EQ(world.findByPath("Canvas"), nullptr);
}

} // namespace
} // namespace game::testing
