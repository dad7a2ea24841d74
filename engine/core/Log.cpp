#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    // Held while sinks run, so that a sink removed on one thread is not still running
    // on another once removeSink returns. Recursive: a sink may log or remove itself.
    std::recursive_mutex sinkCalls;
    std::ofstream file;
    bool echo = true;
    LogLevel minimumStderr = LogLevel::Info;
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
};

LogState& state() {
    static LogState s;
    return s;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return buffer;
}

} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view message) {
    bool anySinks;
    {
        std::lock_guard lock(state().mutex);
        auto& s = state();
        if (s.echo && level >= s.minimumStderr)
            std::cerr << "[" << logLevelName(level) << "] " << message << "\n";
        if (s.file.is_open()) {
            s.file << timestamp() << " [" << logLevelName(level) << "] " << message << "\n";
            s.file.flush();
        }
        anySinks = !s.sinks.empty();
    }
    if (!anySinks) return;
    // Sinks run outside the state lock so that they may log themselves.
    std::lock_guard calling(state().sinkCalls);
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(state().mutex);
        sinks = state().sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, message);
}

bool Log::openFile(const std::filesystem::path& path) {
    std::lock_guard lock(state().mutex);
    auto& s = state();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::closeFile() { openFile({}); }

void Log::setEchoToStderr(bool echo) {
    std::lock_guard lock(state().mutex);
    state().echo = echo;
}

void Log::setMinimumStderrLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().minimumStderr = level;
}

int Log::addSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    int id = state().nextSinkId++;
    state().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard calling(state().sinkCalls);
    std::lock_guard lock(state().mutex);
    state().sinks.erase(id);
}

} // namespace eng
