#pragma once
#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The analytics events and log lines seen while it lives (one script run). Log lines
// may come from any thread.
class EventHistory {
public:
    EventHistory();
    ~EventHistory();
    EventHistory(const EventHistory&) = delete;
    EventHistory& operator=(const EventHistory&) = delete;

    bool sawEvent(std::string_view name) const;
    bool sawLogContaining(std::string_view text) const;
    const std::vector<std::string>& events() const { return events_; }
    std::vector<std::string> logLines() const;

private:
    std::vector<std::string> events_;
    mutable std::mutex logMutex_;
    std::vector<std::string> logLines_;
    int analyticsListener_;
    ScopedLogSink logSink_;
};

} // namespace eng
