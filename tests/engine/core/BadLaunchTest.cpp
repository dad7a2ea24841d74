// The game's command line and files given to it that cannot be used: each is refused with
// exit code 2 and a line that says what is wrong, never an abort.
#include "tests/engine/core/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

using engine_test::GameRun;

// Gives each test a temporary folder of its own, which holds the profile, the captured stderr and
// whatever unusable files the test sets up.
class BadLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the XXXXXX, so it needs a string it can change; it
        // also creates the folder.
        std::string pattern = (fs::temp_directory_path() / "bad-launch-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing. remove_all deletes
        // symbolic links without following them, so the real content linked in by a test below
        // stays untouched.
        fs::remove_all(folder, ignored);
    }
    GameRun game(const std::string& arguments, const std::string& environment = "") {
        return engine_test::runGame(arguments, folder / "stderr.txt", environment);
    }
    // The quotes keep the path one shell word, and the spaces at both ends let further arguments
    // be joined on directly.
    std::string profile() const { return " --headless --profile '" + (folder / "profile").string() + "' "; }

    fs::path folder;
};

TEST_F(BadLaunch, AScriptPathThatIsAFolder) {
    fs::create_directories(folder / "script.txt");
    GameRun run = game(profile() + "--script '" + (folder / "script.txt").string() + "'");
    EXPECT_EQ(2, run.exitCode) << run.errors;
    EXPECT_NE(std::string::npos, run.errors.find("it is a folder")) << run.errors;
}

// A content folder of links to the real one, but with a folder where the main menu's scene
// file should be.
TEST_F(BadLaunch, ASceneFileThatIsAFolder) {
    fs::path content = folder / "content";
    fs::path real = GAME_DEFAULT_CONTENT_DIR;
    // "scenes" has to be a real folder here: a link to the real one would bring its MainMenu.json
    // along, leaving no room for the folder that replaces it.
    fs::create_directories(content / "scenes");
    for (auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), content / entry.path().filename());
    for (auto& entry : fs::directory_iterator(real / "scenes"))
        if (entry.path().filename() != "MainMenu.json")
            fs::create_symlink(entry.path(), content / "scenes" / entry.path().filename());
    fs::create_directories(content / "scenes" / "MainMenu.json");

    GameRun run = game(profile() + "--scene MainMenu --frames 2", "GAME_CONTENT_DIR='" + content.string() + "'");
    EXPECT_EQ(2, run.exitCode) << run.errors;
    EXPECT_NE(std::string::npos, run.errors.find("MainMenu.json")) << run.errors;
}

} // namespace

namespace {

struct Refusal {
    const char* what;
    std::string arguments;  // after --headless --profile DIR; FOLDER stands for the test's folder
    const char* says;
};

TEST_F(BadLaunch, CommandLinesThatCannotBeUsedAreRefused) {
    // A plain file used as a parent folder, so that no file can be created at a-file/trace.jsonl.
    std::ofstream(folder / "a-file") << "not a folder";
    const Refusal cases[] = {
        {"an empty profile name", "--profile '' --frames 1", "--profile needs a folder"},
        {"a trace that cannot be written, no script", "--frames 1 --trace 'FOLDER/a-file/trace.jsonl'",
         "cannot write the trace file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string arguments = c.arguments;
        // Replaces every FOLDER in the arguments; 6 is the length of that word.
        for (auto at = arguments.find("FOLDER"); at != std::string::npos; at = arguments.find("FOLDER"))
            arguments.replace(at, 6, folder.string());
        // profile() comes first, so in the empty-name case the line holds two --profile options, a
        // usable one followed by ''.
        GameRun run = game(profile() + arguments);
        EXPECT_EQ(2, run.exitCode) << run.errors;
        EXPECT_NE(std::string::npos, run.errors.find(c.says)) << run.errors;
    }
    // Nothing can have been created beneath a plain file by the refused run.
    EXPECT_FALSE(fs::exists(folder / "a-file" / "trace.jsonl"));
}

// The report is asked for on a profile that has no databases yet, and must not create them just by
// looking. The exit code is not checked.
TEST_F(BadLaunch, TheAnalyticsReportOnlyReads) {
    game(profile() + "--analytics-report");
    EXPECT_FALSE(fs::exists(folder / "profile" / "prefs.sqlite"));
    EXPECT_FALSE(fs::exists(folder / "profile" / "analytics.sqlite"));
}

TEST_F(BadLaunch, HelpNamesTheContentFolderVariable) {
    fs::path out = folder / "help.txt";
    // Calls the program directly because the help is read from stdout, which runGame throws away.
    std::system(("'" + std::string(GAME_BINARY) + "' --help > '" + out.string() + "'").c_str());
    std::ifstream in(out);
    std::string help{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(std::string::npos, help.find("GAME_CONTENT_DIR"));
}

} // namespace
