#pragma once
#include "engine/services/AnalyticsEvent.h"
#include "engine/services/AnalyticsLog.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

// The analytics service: custom events are stored in <dataDir>/analytics.sqlite while
// analytics is on. Listeners (the automation's trace and expect-event) hear every event
// the game sends, on or off; only storing follows the switch. Main thread only.
class Analytics {
public:
    using Listener = std::function<void(const AnalyticsEvent&)>;

    Analytics(std::filesystem::path file, bool enabled);
    // Where a player's analytics live: <dataDir>/analytics.sqlite.
    static std::filesystem::path fileIn(const std::filesystem::path& dataDir) { return dataDir / "analytics.sqlite"; }

    void logEvent(const std::string& name, const AnalyticsValues& values);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    const std::filesystem::path& file() const { return file_; }
    int eventsStored() const { return stored_; }

    int addListener(Listener listener);
    void removeListener(int id);

    // The log itself, opened on first use; nullptr while analytics is off and unused.
    AnalyticsLog* log();

private:
    std::filesystem::path file_;
    bool enabled_;
    std::unique_ptr<AnalyticsLog> log_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;
    int stored_ = 0;
};

} // namespace eng
