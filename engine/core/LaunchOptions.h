#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The command line of the game, parsed.
struct LaunchOptions {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;
    std::string scene;
    std::string language;
    std::filesystem::path profile;
    std::filesystem::path script;
    std::filesystem::path trace;
    std::filesystem::path screenshot;
    std::string clock;
    std::optional<std::uint32_t> seed;
    bool analyticsReport = false;
    bool frameStats = false;  // print what the frames cost when the run ends
    std::vector<std::string> tool;  // --tool NAME ARGS...: everything after --tool
};

// A bad command line: the message says what is wrong.
struct UsageError {
    std::string message;
};

class CommandLine {
public:
    // Throws UsageError for an unknown flag, a missing or malformed value.
    static LaunchOptions parse(const std::vector<std::string>& arguments);
    static std::string help(const std::string& program);
};

} // namespace eng
