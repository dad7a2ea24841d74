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
    std::filesystem::path path;
    std::uintmax_t fileBytes = 0;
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

// The full file becomes <name>.1 (an older one there goes) and a fresh one starts, so the
// log never holds more than twice the limit on disk.
void rotate(LogState& s) {
    s.file.close();
    std::filesystem::path older = s.path;
    older += ".1";
    std::error_code ignored;
    std::filesystem::rename(s.path, older, ignored);
    s.file.open(s.path, std::ios::trunc);
    s.fileBytes = 0;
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
            std::string line = timestamp() + " [" + logLevelName(level) + "] " + std::string(message) + "\n";
            if (s.fileBytes + line.size() > Log::kMaxFileBytes) rotate(s);
            s.file << line;
            s.file.flush();
            s.fileBytes += line.size();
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
    s.path = path;
    s.fileBytes = std::filesystem::file_size(path, ignored);
    if (ignored) s.fileBytes = 0;
    s.file.open(path, std::ios::app);
    if (s.file.is_open() && s.fileBytes >= kMaxFileBytes) rotate(s);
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
