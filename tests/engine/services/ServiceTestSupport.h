#pragma once
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace eng::test {

// Keeps every log line written while it lives.
class CapturedLog {
public:
    CapturedLog()
        : sink_([this](LogLevel level, std::string_view text) {
              std::lock_guard lock(mutex_);
              lines_.push_back({level, std::string(text)});
          }) {}

    std::vector<std::string> linesAt(LogLevel level) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [l, text] : lines_)
            if (l == level) out.push_back(text);
        return out;
    }
    std::string all() const {
        std::lock_guard lock(mutex_);
        std::string out;
        for (const auto& [l, text] : lines_) out += text + "\n";
        return out;
    }
    int countContaining(LogLevel level, const std::string& part) const {
        int n = 0;
        for (const auto& line : linesAt(level))
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
    ScopedLogSink sink_;
};

// A fresh folder under the system's temp folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() /
                ("services-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Runs what the frame loop would: the queue's drain, here on the test's thread.
inline int drainMainThreadQueue() { return MainThreadQueue::instance().drain(); }

// Drains the queue until the condition holds, for work that finishes on other threads.
inline bool drainUntil(const std::function<bool()>& condition,
                       std::chrono::milliseconds patience = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        MainThreadQueue::instance().drain();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Starts and ends each test with an empty queue, so no work leaks between tests.
class MainThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadQueue::instance().drain(); }
    void TearDown() override { MainThreadQueue::instance().drain(); }
};

} // namespace eng::test
