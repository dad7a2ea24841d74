#pragma once
#include <map>
#include <string>
#include <variant>

namespace eng {

using AnalyticsValue = std::variant<int, float, std::string>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;

// A named custom event with its values, stamped with the local wall-clock time.
struct AnalyticsEvent {
    std::string time; // "2026-12-22T18:30:00"
    std::string name;
    AnalyticsValues values;
};

} // namespace eng
