#pragma once
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The analytics events and log lines seen while it lives (one script run).
class EventHistory {
public:
    EventHistory();
    ~EventHistory();
    EventHistory(const EventHistory&) = delete;
    EventHistory& operator=(const EventHistory&) = delete;

    bool sawEvent(std::string_view name) const;
    bool sawLogContaining(std::string_view text) const;
    const std::vector<std::string>& events() const { return events_; }
    const std::vector<std::string>& logLines() const { return logLines_; }

private:
    std::vector<std::string> events_;
    std::vector<std::string> logLines_;
    int analyticsListener_;
    ScopedLogSink logSink_;
};

} // namespace eng
