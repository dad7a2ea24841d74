#pragma once
#include "engine/services/AnalyticsLog.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The text of `--analytics-report`: for every level of each chapter how many times it
// was started, completed, failed, restarted and asked for a hint, counted from the
// stored events ("Level 5 Failed", "Chapter2 Level 4 Completed", ...).
class AnalyticsReport {
public:
    static std::string fromRows(const std::vector<AnalyticsRow>& rows);
    // Reads the file without changing it; nullopt (and an error in the log) when it
    // cannot be read. A file that does not exist yet is an empty report.
    static std::optional<std::string> fromFile(const std::filesystem::path& file);
};

} // namespace eng
