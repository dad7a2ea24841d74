#pragma once
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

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

    struct SeenEvent {
        std::string name;
        nlohmann::json values;
    };

    bool sawEvent(std::string_view name) const;
    // An event of that name carrying that value under that key: a number given as text
    // matches a number value equal to it, any other text a text value.
    bool sawEvent(std::string_view name, const std::string& key, const std::string& value) const;
    bool sawLogContaining(std::string_view text) const;
    const std::vector<SeenEvent>& events() const { return events_; }
    std::vector<std::string> logLines() const;

private:
    std::vector<SeenEvent> events_;
    mutable std::mutex logMutex_;
    std::vector<std::string> logLines_;
    int analyticsListener_;
    ScopedLogSink logSink_;
};

} // namespace eng
