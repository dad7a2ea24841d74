// The automation as the game's command line runs it: `--script` and `--trace`.
#include "tests/engine/core/GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace automation_test {
namespace {

namespace fs = std::filesystem;

using engine_test::GameRun;

// Runs the game as a process of its own and judges it by what it leaves behind: exit code, error
// output, trace and screenshot. Each test works in its own temporary folder.
class AutomationLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "automation-launch-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs the writable buffer of
        // a string and not a literal.
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a game process opens the file.
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }
    // Runs within one test share the profile folder, so a preference stored by one run is visible
    // to the next.
    GameRun game(const std::string& arguments) {
        return engine_test::runGame("--headless --profile '" + (folder_ / "profile").string() + "' " + arguments,
                                    folder_ / "stderr.txt");
    }
    // The trace holds one JSON object a line. A missing file gives an empty list, while a
    // malformed line makes the parser throw and so fails the test.
    std::vector<nlohmann::json> trace() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::string quoted(const fs::path& p) const { return "'" + p.string() + "'"; }

    fs::path folder_;
};

TEST_F(AutomationLaunch, AScriptThatPassesExitsZeroAndTracesTheRun) {
    fs::path script = write("pass.txt", "frames 3\nscene MainMenu\nexpect-scene MainMenu\n");
    GameRun run = game("--script " + quoted(script) + " --trace " + quoted(folder_ / "trace.jsonl") +
                       " --screenshot " + quoted(folder_ / "end.png"));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::exists(folder_ / "end.png"));
    std::vector<nlohmann::json> lines = trace();
    // Also guards the calls to back() below, which need a non-empty list.
    ASSERT_GE(lines.size(), 5u);
    // The first scene loads before the script runs, and the trace hears it (after the
    // lines its objects log while they are made).
    auto first = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l["kind"] != "log"; });
    ASSERT_NE(first, lines.end());
    EXPECT_EQ((*first)["kind"], "scene");
    EXPECT_EQ((*first)["name"], "Splash");
    EXPECT_EQ(lines.back()["kind"], "script-end");
    EXPECT_EQ(lines.back()["exit"], 0);
    // Three frames come from the frames command and one from the scene change; checks take none.
    EXPECT_EQ(lines.back()["frame"], 4);
}

TEST_F(AutomationLaunch, ATraceWithoutAScriptRecordsThePlayedRun) {
    GameRun run = game("--frames 3 --scene MainMenu --trace " + quoted(folder_ / "trace.jsonl"));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::vector<nlohmann::json> lines = trace();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front()["kind"], "scene");
    EXPECT_EQ(lines.front()["name"], "MainMenu");
    // The scene given on the command line takes the place of Splash and is loaded before the first
    // frame, hence frame 0.
    EXPECT_EQ(lines.front()["frame"], 0);
}

TEST_F(AutomationLaunch, ABadLineExitsTwoBeforeAnythingRuns) {
    fs::path script = write("bad.txt", "pref-set ran int 1\nscene Nowhere\n");
    GameRun run = game("--script " + quoted(script));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("bad.txt:2: scene: no scene named 'Nowhere'"), std::string::npos) << run.errors;
    fs::path check = write("check.txt", "expect-pref ran absent\n");
    EXPECT_EQ(game("--script " + quoted(check)).exitCode, 0);
}

TEST_F(AutomationLaunch, AFailedCheckExitsOne) {
    fs::path script = write("fail.txt", "expect-scene-index 1\n");
    GameRun run = game("--script " + quoted(script));
    // Exit code 1 means that a check failed in a valid script; 2 is kept for a script or trace
    // that cannot be used.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("fail.txt:1: expect-scene-index 1\n  expected: scene index 1\n  seen:     scene index 0"),
              std::string::npos)
        << run.errors;
}

TEST_F(AutomationLaunch, AScriptOrTraceThatCannotBeUsedExitsTwo) {
    GameRun missing = game("--script " + quoted(folder_ / "none.txt"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.errors.find("none.txt: cannot read the script"), std::string::npos) << missing.errors;
    fs::path script = write("pass.txt", "frames 1\n");
    // The script is valid and the folder "no" does not exist, so the exit code can come only from
    // the trace file.
    GameRun badTrace = game("--script " + quoted(script) + " --trace " + quoted(folder_ / "no" / "trace.jsonl"));
    EXPECT_EQ(badTrace.exitCode, 2);
    EXPECT_NE(badTrace.errors.find("cannot write the trace file"), std::string::npos) << badTrace.errors;
}

} // namespace
} // namespace automation_test
