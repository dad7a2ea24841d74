/*
 * Records analytics events and log lines for later queries. The constructor registers a listener
 * and a log sink, which append to two separate lists that the query methods search. The mutex
 * guards the log list alone; events are appended and read without a lock.
 */
#include "engine/automation/EventHistory.h"

#include "engine/automation/AutomationPorts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {

EventHistory::EventHistory()
    : analyticsListener_(AutomationPorts::instance().addAnalyticsListener(
          [this](const std::string& name, const nlohmann::json& values) { events_.push_back({name, values}); })),
      logSink_([this](LogLevel, std::string_view line) {
          std::lock_guard lock(logMutex_);
          logLines_.emplace_back(line);
      }) {}

// The listener captures `this`, so it must go before the object does. The log sink is declared
// last and is therefore destroyed first, while the lines and mutex it uses still exist.
EventHistory::~EventHistory() { AutomationPorts::instance().removeAnalyticsListener(analyticsListener_); }

bool EventHistory::sawEvent(std::string_view name) const {
    return std::any_of(events_.begin(), events_.end(), [&](const SeenEvent& e) { return e.name == name; });
}

namespace {

bool valueMatches(const nlohmann::json& held, const std::string& wanted) {
    if (held.is_string()) return held.get<std::string>() == wanted;
    if (!held.is_number()) return false;
    char* end = nullptr;
    const double number = std::strtod(wanted.c_str(), &end);
    // Text must be read to its end, so `12x` is refused. Empty text needs its own test, as strtod
    // would give 0 with nothing left over.
    if (wanted.empty() || *end != '\0') return false;
    return std::fabs(held.get<double>() - number) < 1e-4;
}

} // namespace

bool EventHistory::sawEvent(std::string_view name, const std::string& key, const std::string& value) const {
    return std::any_of(events_.begin(), events_.end(), [&](const SeenEvent& e) {
        return e.name == name && e.values.is_object() && e.values.contains(key) && valueMatches(e.values[key], value);
    });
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
