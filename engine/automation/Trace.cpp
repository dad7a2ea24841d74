#include "engine/automation/Trace.h"

#include "engine/automation/AutomationPorts.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <optional>
#include <thread>

namespace eng {
namespace {

struct TraceState {
    std::ofstream out;
    std::atomic<bool> open = false;  // read by any thread; the file only by the main one
    std::thread::id mainThread;
    World* world = nullptr;
    PreferenceStore* store = nullptr;
    int sceneListener = 0;
    int prefListener = 0;
    int analyticsListener = 0;
    std::optional<int> logSink;
};

// A log line written while a line is being recorded is not traced again.
thread_local bool recording = false;

// Never destroyed: listeners may still fire while the program exits, and every line is
// flushed as it is written.
TraceState& state() {
    static TraceState* s = new TraceState;
    return *s;
}

// To the microsecond: frame times add up in floats, and the noise helps no reader.
double roundedSeconds(double seconds) { return std::round(seconds * 1e6) / 1e6; }

nlohmann::ordered_json lineFor(std::string_view kind, const nlohmann::json& fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    const World* world = state().world ? state().world : World::currentOrNull();
    line["frame"] = world ? world->clock().frameCount : 0;
    line["time"] = roundedSeconds(world ? world->clock().unscaledTime : 0.0);
    line["kind"] = kind;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items())
            if (!line.contains(key)) line[key] = value;
    } else if (!fields.is_null()) {
        line["data"] = fields;
    }
    return line;
}

void listen(TraceState& s, World& world) {
    s.world = &world;
    s.sceneListener = world.addSceneLoadedListener(
        [](const std::string& name, int index) { Trace::record("scene", {{"name", name}, {"index", index}}); });
    s.store = &Preferences::store();
    s.prefListener = s.store->addWriteListener([](const PrefChange& change) {
        Trace::record("pref", {{"key", change.key}, {"type", prefChangeKindName(change.kind)}, {"value", change.value}});
    });
    s.analyticsListener = AutomationPorts::instance().addAnalyticsListener(
        [](const std::string& name, const nlohmann::json& values) {
            Trace::record("event", {{"name", name}, {"values", values}});
        });
    s.logSink = Log::addSink([](LogLevel level, std::string_view text) {
        Trace::record("log", {{"level", logLevelName(level)}, {"text", std::string(text)}});
    });
}

} // namespace

bool Trace::open(const std::filesystem::path& file, World& world) {
    close();
    TraceState& s = state();
    s.out.open(file, std::ios::out | std::ios::trunc);
    if (!s.out) {
        Log::error("cannot write the trace file " + file.string());
        return false;
    }
    s.mainThread = std::this_thread::get_id();
    s.open = true;
    listen(s, world);
    return true;
}

void Trace::close() {
    TraceState& s = state();
    if (!s.out.is_open()) return;
    s.open = false;
    s.out.close();
    if (s.logSink) Log::removeSink(*s.logSink);
    s.logSink.reset();
    AutomationPorts::instance().removeAnalyticsListener(s.analyticsListener);
    if (s.store == &Preferences::store()) s.store->removeWriteListener(s.prefListener);
    if (s.world == World::currentOrNull()) s.world->removeSceneLoadedListener(s.sceneListener);
    s.world = nullptr;
    s.store = nullptr;
}

bool Trace::isOpen() { return state().open; }

void Trace::record(std::string_view kind, const nlohmann::json& fields) {
    TraceState& s = state();
    if (recording || !s.open) return;
    // Log lines of other threads are stamped and written by the main thread, in its
    // next frame.
    if (std::this_thread::get_id() != s.mainThread) {
        MainThreadQueue::instance().post([kind = std::string(kind), fields] { Trace::record(kind, fields); });
        return;
    }
    if (!s.out.is_open()) return;
    recording = true;
    s.out << lineFor(kind, fields).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    s.out.flush();
    recording = false;
}

} // namespace eng
