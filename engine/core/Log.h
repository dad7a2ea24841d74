#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

// Plain diagnostic lines at three levels, to stderr and to a log file in the profile
// folder. Other parts of the engine (the automation trace, tests) listen through sinks.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
    static void write(LogLevel level, std::string_view message);

    // Beyond this the log file is rotated: it becomes "<file>.1" and a fresh one starts.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    // Appends to this file from now on; an empty path closes it.
    static bool openFile(const std::filesystem::path& path);
    static void closeFile();
    static void setEchoToStderr(bool echo);
    static void setMinimumStderrLevel(LogLevel level);

    static int addSink(Sink sink);
    static void removeSink(int id);
};

// Keeps a sink registered for as long as it lives.
class ScopedLogSink {
public:
    explicit ScopedLogSink(Log::Sink sink) : id_(Log::addSink(std::move(sink))) {}
    ~ScopedLogSink() { Log::removeSink(id_); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    int id_;
};

} // namespace eng
