#pragma once
#include "engine/services/AnalyticsEvent.h"
#include "engine/services/AnalyticsLog.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// The analytics service: custom events are stored in <dataDir>/analytics.sqlite while
// analytics is on. Listeners (the automation's trace and expect-event) hear every event
// the game sends, on or off; only storing follows the switch. Events are written in
// batches, one transaction each: when kBatchEvents are waiting, at the latest
// kBatchSeconds after the first (through update), and when the service ends, so the
// game's frame pays for a commit seldom. Main thread only.
class Analytics {
public:
    using Listener = std::function<void(const AnalyticsEvent&)>;

    static constexpr std::size_t kBatchEvents = 16;
    static constexpr double kBatchSeconds = 1.0;

    Analytics(std::filesystem::path file, bool enabled, AnalyticsLog::Limits limits = {});
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;
    // Where a player's analytics live: <dataDir>/analytics.sqlite.
    static std::filesystem::path fileIn(const std::filesystem::path& dataDir) { return dataDir / "analytics.sqlite"; }

    void logEvent(const std::string& name, const AnalyticsValues& values);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    const std::filesystem::path& file() const { return file_; }
    int eventsStored() const { return stored_; }
    // Writes the waiting events now.
    void flush();
    // Called once a frame: writes the waiting events once the first has waited kBatchSeconds.
    void update(double unscaledDt);

    int addListener(Listener listener);
    void removeListener(int id);

    // The log itself, opened on first use, with every waiting event written; nullptr while
    // analytics is off and unused.
    AnalyticsLog* log();

private:
    std::filesystem::path file_;
    bool enabled_;
    AnalyticsLog::Limits limits_;
    std::unique_ptr<AnalyticsLog> log_;
    std::vector<AnalyticsEvent> waiting_;
    double waitedSeconds_ = 0;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;
    int stored_ = 0;
};

} // namespace eng
