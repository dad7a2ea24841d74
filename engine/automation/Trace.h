#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace eng {

class World;

// The trace of a run (`--trace FILE`): one JSON object a line, each with "frame",
// "time" (unscaled seconds since start) and "kind", plus the fields of the record.
// Once open it records scene loads, analytics events, preference writes, log lines and
// the automation's lines and checks; the game adds its own signals:
//
//   eng::Trace::record("success", {{"level", 12}});
//
// Recording while no trace is open does nothing.
class Trace {
public:
    // Starts a fresh file and listens to `world`, the preference store, the log and
    // analytics. False (and an error in the log) when the file cannot be written.
    static bool open(const std::filesystem::path& file, World& world);
    static void close();
    static bool isOpen();
    static void record(std::string_view kind, const nlohmann::json& fields = nlohmann::json::object());
};

} // namespace eng
