#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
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
