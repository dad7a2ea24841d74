/*
 * Opens a trace on a stage's world, makes things happen through a script, the log, the analytics
 * port and direct records, then reads the file back as one JSON object per line. The order of the
 * lines is compared through short summaries, and chosen fields are checked after that. A trace has
 * to be opened before the events it should hold and takes nothing once it is closed. Lines logged
 * on another thread come in later, when the main thread steps the world.
 */
#include "AutomationStage.h"

#include "engine/automation/AutomationPorts.h"
#include "engine/automation/Trace.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace automation_test {
namespace {

// Parsing throws on a line that is not complete JSON, which fails the test. A file that cannot be
// opened gives an empty list.
std::vector<nlohmann::json> readTrace(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// "kind" plus the field that tells the lines of that kind apart.
std::string summary(const nlohmann::json& line) {
    // at() throws when a field is absent, so a line without its expected fields fails the test
    // instead of being summed up wrongly.
    std::string kind = line.at("kind");
    if (kind == "scene") return "scene " + line.at("name").get<std::string>();
    if (kind == "pref") return "pref " + line.at("key").get<std::string>() + "=" + line.at("value").get<std::string>();
    if (kind == "log") return "log " + line.at("text").get<std::string>();
    if (kind == "event") return "event " + line.at("name").get<std::string>();
    if (kind == "line") return "line " + std::to_string(line.at("line").get<int>());
    if (kind == "check") return std::string("check ") + (line.at("passed").get<bool>() ? "passed" : "failed");
    if (kind == "script-end") return "script-end " + std::to_string(line.at("exit").get<int>());
    // Kinds not listed above, such as "success", are shown with their whole content.
    return kind + " " + line.dump();
}

TEST(Trace, RecordsWhatTheRunDidOneJsonObjectALine) {
    AutomationStage stage;
    std::filesystem::path file = stage.folder() / "trace.jsonl";
    ASSERT_TRUE(eng::Trace::open(file, stage.world));
    int code = stage.run(
        "pref-set coins int 4\n"
        "frames 2\n"
        "scene Level\n"
        "expect-scene Menu\n");
    eng::Log::warning("after the script");
    eng::AutomationPorts::instance().analyticsEventSent("level_won", {{"level", 3}});
    // The caller passes a "frame" of its own on purpose; the last check below expects the trace's
    // number 3 in its place.
    eng::Trace::record("success", {{"level", 3}, {"frame", "not mine"}});
    eng::Trace::close();
    // Comes after close(), so "lost" must be absent from the exact list of kinds below.
    eng::Trace::record("lost", {});
    EXPECT_EQ(code, eng::ScriptRunner::kFailed);

    std::vector<nlohmann::json> lines = readTrace(file);
    std::vector<std::string> kinds;
    for (auto& line : lines) kinds.push_back(summary(line));
    EXPECT_EQ(kinds, (std::vector<std::string>{"line 1", "pref coins=4", "line 2", "line 3", "scene Level", "line 4",
                                               "check failed", "script-end 1", "log after the script",
                                               "event level_won", "success " + lines.back().dump()}));
    // Every line carries the frame and the unscaled time when it happened.
    EXPECT_EQ(lines[2]["frame"], 0);
    EXPECT_EQ(lines[3]["frame"], 2);
    EXPECT_EQ(lines[4]["frame"], 3);
    // Three frames of 1/60 s make 0.05 s; the tolerance covers the rounding of 1/60.
    EXPECT_NEAR(lines[4]["time"].get<double>(), 3 / 60.0, 1e-6);
    EXPECT_EQ(lines[6]["expected"], "scene Menu");
    EXPECT_EQ(lines[6]["seen"], "scene Level");
    EXPECT_EQ(lines[9]["values"]["level"], 3);
    EXPECT_EQ(lines.back()["level"], 3);
    EXPECT_EQ(lines.back()["frame"], 3);  // the trace's own fields win
}

TEST(Trace, ALogLineOfAnotherThreadIsWrittenByTheMainThreadInItsNextFrame) {
    AutomationStage stage;
    std::filesystem::path file = stage.folder() / "trace.jsonl";
    ASSERT_TRUE(eng::Trace::open(file, stage.world));
    stage.world.step(1.f / 60.f);
    // Joining at once means the log call has returned before the file is read, so an empty file
    // shows that the line is being held back, not that the worker was slow.
    std::thread([] { eng::Log::info("from a worker"); }).join();
    EXPECT_TRUE(readTrace(file).empty());
    stage.world.step(1.f / 60.f);
    eng::Trace::close();
    std::vector<nlohmann::json> lines = readTrace(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["text"], "from a worker");
    // One step was made before the worker logged, so the step that writes its line is frame 2.
    EXPECT_EQ(lines[0]["frame"], 2);
}

TEST(Trace, AFileThatCannotBeWrittenIsAnErrorAndRecordsNothing) {
    AutomationStage stage;
    EXPECT_FALSE(eng::Trace::open(stage.folder() / "no-such-folder" / "trace.jsonl", stage.world));
    EXPECT_FALSE(eng::Trace::isOpen());
    // Recording with no trace open must do nothing; reaching the end of the test is the check.
    eng::Trace::record("success", {});
}

} // namespace
} // namespace automation_test
