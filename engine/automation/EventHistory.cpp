#include "engine/automation/EventHistory.h"

#include "engine/automation/AutomationPorts.h"

#include <algorithm>

namespace eng {

EventHistory::EventHistory()
    : analyticsListener_(AutomationPorts::instance().addAnalyticsListener(
          [this](const std::string& name, const nlohmann::json&) { events_.push_back(name); })),
      logSink_([this](LogLevel, std::string_view line) {
          std::lock_guard lock(logMutex_);
          logLines_.emplace_back(line);
      }) {}

EventHistory::~EventHistory() { AutomationPorts::instance().removeAnalyticsListener(analyticsListener_); }

bool EventHistory::sawEvent(std::string_view name) const {
    return std::find(events_.begin(), events_.end(), name) != events_.end();
}

std::vector<std::string> EventHistory::logLines() const {
    std::lock_guard lock(logMutex_);
    return logLines_;
}

bool EventHistory::sawLogContaining(std::string_view text) const {
    std::lock_guard lock(logMutex_);
    return std::any_of(logLines_.begin(), logLines_.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace eng
