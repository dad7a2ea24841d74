/*
 * Checks the shared Log from three sides: removing a sink while another thread is inside it, a
 * sink that logs and removes itself, and rotation of the log file. Log is global state, so each
 * test turns the echo to stderr off while it writes and back on before it ends. The threaded test
 * is ordered by atomic flags: the worker enters the sink, the remover must block, and only then is
 * the sink released.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <chrono>
#include <thread>

namespace eng {
namespace {

TEST(Log, ASinkRemovedWhileRunningOnAnotherThreadHasFinishedWhenRemoveReturns) {
    std::atomic<bool> entered{false}, release{false}, finished{false};
    int id = Log::addSink([&](LogLevel, std::string_view message) {
        if (message != "from the worker") return;
        entered = true;
        while (!release) std::this_thread::yield();
        finished = true;
    });
    Log::setEchoToStderr(false);
    std::thread worker([] { Log::info("from the worker"); });
    while (!entered) std::this_thread::yield();
    std::atomic<bool> removed{false};
    std::thread remover([&] {
        Log::removeSink(id);
        removed = true;
    });
    // Gives the remover time to return too early. A sleep that is too short could only hide a
    // failure, not cause one.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(removed) << "removeSink returned while its sink was still running";
    release = true;
    remover.join();
    worker.join();
    Log::setEchoToStderr(true);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(removed);
}

TEST(Log, ASinkMayLogAndRemoveItselfWhileItRuns) {
    int calls = 0;
    int id = 0;
    id = Log::addSink([&](LogLevel, std::string_view message) {
        if (message != "remove me") return;
        ++calls;
        // This line reaches the same sink again, where the message filter ends the nested call.
        // Without the filter it would recurse.
        Log::info("nested line");
        Log::removeSink(id);
    });
    Log::setEchoToStderr(false);
    Log::info("remove me");
    Log::info("remove me");
    Log::setEchoToStderr(true);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace eng

namespace {

TEST(LogFile, IsRotatedSoItNeverGrowsPastTwiceItsLimit) {
    namespace fs = std::filesystem;
    // mkdtemp writes the folder's real name over the X's, so it needs a mutable string.
    std::string pattern = (fs::temp_directory_path() / "log-test-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data());
    fs::path file = folder / "log.txt";
    fs::path older = folder / "log.txt.1";
    eng::Log::setEchoToStderr(false);
    ASSERT_TRUE(eng::Log::openFile(file));
    const std::string line(1000, 'x');
    // Counts message bytes only, so at least three times the limit goes through the file.
    for (std::uintmax_t written = 0; written < 3 * eng::Log::kMaxFileBytes; written += line.size())
        eng::Log::info(line);
    eng::Log::info("the last line");
    eng::Log::closeFile();
    EXPECT_LE(fs::file_size(file), eng::Log::kMaxFileBytes);
    EXPECT_LE(fs::file_size(older), eng::Log::kMaxFileBytes);
    EXPECT_GT(fs::file_size(older), eng::Log::kMaxFileBytes / 2);
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(std::string::npos, text.find("the last line"));

    // A file already past the limit when a run starts is rotated at once.
    std::ofstream(file, std::ios::app) << std::string(eng::Log::kMaxFileBytes, 'y');
    ASSERT_TRUE(eng::Log::openFile(file));
    eng::Log::info("a new run");
    eng::Log::closeFile();
    eng::Log::setEchoToStderr(true);
    EXPECT_LT(fs::file_size(file), 1000u);
    fs::remove_all(folder);
}

} // namespace
