// Bounded fuzzing of what the game reads from files: scene files, the settings file and
// automation scripts. Every input must be taken or refused with the reader's own error,
// never crash, hang or throw anything else (the sanitizer pass runs these too).
#include "Mutator.h"
#include "tests/engine/automation/AutomationStage.h"
#include "tests/engine/prefs/TempFolder.h"

#include "engine/automation/ScriptParser.h"
#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"
#include "engine/core/World.h"
#include "engine/data/SceneError.h"
#include "engine/data/SceneLoader.h"
#include "engine/services/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using prefs_test::TempFolder;
using robustness::Mutator;

// Reads in binary so the seed holds the file's exact bytes. A file that can't be opened gives an
// empty string, not an error.
std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> seedsFrom(const std::vector<fs::path>& files) {
    std::vector<std::string> seeds;
    for (const auto& file : files) seeds.push_back(fileText(file));
    return seeds;
}

// The log stays quiet: most inputs are refused, each with its line.
class QuietLog {
public:
    // The echo switch is static, so it holds beyond this object. The destructor turns it back on
    // even when an ASSERT leaves the test early. It sets true rather than the earlier value, so
    // these objects must not be nested.
    QuietLog() { eng::Log::setEchoToStderr(false); }
    ~QuietLog() { eng::Log::setEchoToStderr(true); }
};

// Only prints: no test fails on the accepted count. It shows how many inputs got past the reader,
// for instance "5000 inputs, 40 changed a setting".
void report(const char* target, int inputs, int accepted, const char* acceptedMeans = "taken whole") {
    std::cout << "[ fuzz ] " << target << ": " << inputs << " inputs, " << accepted << " " << acceptedMeans << "\n";
}

TEST(Fuzz, SceneFiles) {
    const fs::path fixtures = fs::path(TEST_FIXTURE_DIR) / "scenes" / "core";
    const fs::path content = eng::UserPaths::contentDir() / "scenes";
    // The second argument is the fixed seed of the random edits. Changing it, or the order of the
    // files, changes the whole run of inputs and the numbers that failure messages give.
    Mutator mutator(seedsFrom({fixtures / "fields.json", fixtures / "includes.json", fixtures / "rects.json",
                               fixtures / "scene_links.json", content / "Splash.json"}),
                    1401);
    TempFolder folder;
    fs::path file = folder / "scene.json";
    QuietLog quiet;
    // Static state of the loader that outlives this test, so it is cleared again after the loop.
    eng::SceneLoader::setTemplateDir(fs::path(TEST_FIXTURE_DIR) / "templates");
    const int inputs = Mutator::inputCount(4000);
    int accepted = 0;
    for (int i = 0; i < inputs; ++i) {
        std::string input = mutator.nextJson();
        // The temporary stream closes at the end of this statement, so the whole input is on disk
        // before the loader opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << input;
        // A new world for each input, so objects left from a half-built scene can't affect the
        // next one.
        eng::World world;
        try {
            auto roots = eng::SceneLoader::buildScene(world, file);
            world.commitBuilt(roots);
            // One frame is run as well, so values that load but break the first step are found
            // too. A SceneError from here still counts as a refusal.
            world.step(1.f / 60.f);
            ++accepted;
        } catch (const eng::SceneError&) {
        } catch (const std::exception& e) {
            // Reports and breaks instead of using a fatal assertion, which would return at once
            // and skip the reset of the template folder below.
            ADD_FAILURE() << "input " << i << " threw " << e.what() << ":\n" << input;
            break;
        }
    }
    eng::SceneLoader::setTemplateDir({});
    report("scene files", inputs, accepted);
}

// What longer runs (GAME_FUZZ_INPUTS) found, kept so it stays fixed: a number too large
// for a double is no parse error to the JSON library, and escaped the readers.
TEST(Fuzz, FindingsOfLongerRuns) {
    TempFolder folder;
    QuietLog quiet;
    fs::path scene = folder / "scene.json";
    std::ofstream(scene) << R"({"objects": [{"name": "A", "position": [1081e3080, 0, 0]}]})";
    eng::World world;
    // A scene must be refused as a whole for such a number, while the settings below must still
    // load.
    EXPECT_THROW(eng::SceneLoader::buildScene(world, scene), eng::SceneError);

    fs::path user = folder / "settings.json";
    std::ofstream(user) << R"({"ads": {"localProvider": {"fillRate": 11e308}}})";
    eng::Settings s;
    EXPECT_NO_THROW(s = eng::Settings::load(eng::UserPaths::contentDir() / "settings.json", user));
    // 11e308 is above the largest double, about 1.8e308. The load must go through and leave the
    // fill rate at 1.0.
    EXPECT_EQ(1.0, s.localAdFillRate);
}

TEST(Fuzz, SettingsFile) {
    const fs::path defaults = eng::UserPaths::contentDir() / "settings.json";
    Mutator mutator(seedsFrom({defaults}), 1402);
    TempFolder folder;
    fs::path user = folder / "settings.json";
    QuietLog quiet;
    // none.json is never written, so this is what the defaults give without a user file: the
    // baseline for counting changes.
    const eng::Settings shipped = eng::Settings::load(defaults, folder / "none.json");
    const int inputs = Mutator::inputCount(5000);
    int changed = 0;
    for (int i = 0; i < inputs; ++i) {
        std::string input = mutator.nextJson();
        std::ofstream(user, std::ios::binary | std::ios::trunc) << input;
        eng::Settings s;
        ASSERT_NO_THROW(s = eng::Settings::load(defaults, user)) << "input " << i << ":\n" << input;
        // Whatever the file says, what is taken keeps to the rules of its key.
        ASSERT_TRUE(std::isfinite(s.localAdLoadDelaySeconds) && s.localAdLoadDelaySeconds >= 0) << input;
        // Needs no isfinite: NaN fails both comparisons, and infinity fails the upper one.
        ASSERT_TRUE(s.localAdFillRate >= 0 && s.localAdFillRate <= 1) << input;
        ASSERT_TRUE(std::isfinite(s.localAdRewardedSeconds) && s.localAdRewardedSeconds >= 0) << input;
        ASSERT_TRUE(s.translationEndpoint.empty() || s.translationEndpoint.starts_with("http://")
                    || s.translationEndpoint.starts_with("https://"))
            << input;
        // Adds at most one per input and looks at two settings only, so an input that changed just
        // another key isn't counted.
        changed += s.localAdFillRate != shipped.localAdFillRate || s.bannerUnitId != shipped.bannerUnitId;
    }
    report("settings file", inputs, changed, "changed a setting");
}

TEST(Fuzz, AutomationScripts) {
    const fs::path scripts = fs::path(TEST_FIXTURE_DIR).parent_path() / "scripts";
    Mutator mutator(seedsFrom({scripts / "chapter2" / "right_answer_and_next.txt",
                               scripts / "menus" / "chapter_two_start.txt", scripts / "chapter1" / "road" / "hints.txt",
                               scripts / "engine" / "physics_demo.txt"}),
                    1403);
    // The stage and the parser are shared by all inputs, so parsing one script must not spoil them
    // for the next.
    automation_test::AutomationStage stage;
    eng::ScriptParser parser(eng::CommandSet::standard());
    QuietLog quiet;
    const int inputs = Mutator::inputCount(20000);
    int accepted = 0;
    for (int i = 0; i < inputs; ++i) {
        std::string input = mutator.next();
        eng::ParsedScript parsed;
        ASSERT_NO_THROW(parsed = parser.parse(input, *stage.context)) << "input " << i << ":\n" << input;
        // Every bad line is named by a number inside the script, and says what is wrong.
        const int lines = 1 + int(std::count(input.begin(), input.end(), '\n'));
        for (const auto& error : parsed.errors) {
            ASSERT_TRUE(error.line >= 1 && error.line <= lines) << error.line << " of " << lines << ":\n" << input;
            ASSERT_FALSE(error.message.empty()) << input;
        }
        accepted += parsed.ok();
    }
    report("automation scripts", inputs, accepted);
}

} // namespace
