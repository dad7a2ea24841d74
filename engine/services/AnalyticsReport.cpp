/*
 * Counts level events from the analytics log and lays them out as one text table per chapter.
 * fromFile opens the log read-only and hands its rows to fromRows, which takes each event number
 * once, tries the name against the pattern table and adds one to the matching chapter, level and
 * column. Events that fit no pattern are only summed on the last line. Nothing is kept between
 * calls.
 */
#include "engine/services/AnalyticsReport.h"

#include "engine/core/Log.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

namespace eng {
namespace {

// ColumnCount must stay last, because it is the length of Counts.
enum Column { Started, Completed, Failed, Restarted, Hints, ColumnCount };

using Counts = std::array<int, ColumnCount>;
using Chapter = std::map<int, Counts>;

struct Pattern {
    std::string_view prefix;
    std::string_view suffix;
    int chapter; // 0 or 1
    Column column;
};

// Matching is case-sensitive, so the second chapter needs its own " started". That chapter has no
// pattern for failures or hints, which is why its table shows dashes in those columns.
constexpr std::array<Pattern, 8> patterns{{
    {"Level ", " Started", 0, Started},
    {"Level ", " Completed", 0, Completed},
    {"Level ", " Failed", 0, Failed},
    {"Level ", " Restart", 0, Restarted},
    {"Level ", " Hint clicked", 0, Hints},
    {"Chapter2 Level ", " started", 1, Started},
    {"Chapter2 Level ", " Completed", 1, Completed},
    {"Chapter2 Level ", " Restart", 1, Restarted},
}};

std::optional<int> levelNumber(std::string_view name, const Pattern& pattern) {
    if (!name.starts_with(pattern.prefix) || !name.ends_with(pattern.suffix)) return std::nullopt;
    // In "Level Failed" the prefix and suffix share one space, so the unsigned length wraps,
    // substr runs to the end, and "Failed" is then refused as a number.
    std::string_view digits =
        name.substr(pattern.prefix.size(), name.size() - pattern.prefix.size() - pattern.suffix.size());
    // With six digits at most, 999999 is the largest level and the value fits an int.
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    int number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole middle must be a number: "5b" stops early and "-5" is negative, so both are
    // refused, while "05" counts as level 5.
    if (ec != std::errc() || end != digits.data() + digits.size() || number < 0) return std::nullopt;
    return number;
}

std::string cell(int value, bool counted, int width) {
    char buffer[32];
    if (counted)
        std::snprintf(buffer, sizeof buffer, "%*d", width, value);
    else
        std::snprintf(buffer, sizeof buffer, "%*s", width, "-");
    return buffer;
}

void writeChapter(std::string& out, const char* title, const Chapter& chapter, bool hasFailAndHint) {
    out += title;
    out += "\n";
    if (chapter.empty()) {
        out += "  no events\n";
        return;
    }
    // The cell widths below equal these headings with their leading spaces, such as 7 for "
    // level"; change both together.
    out += "  level  started  completed  failed  restarted  hints\n";
    for (const auto& [level, counts] : chapter) {
        out += cell(level, true, 7);
        out += cell(counts[Started], true, 9);
        out += cell(counts[Completed], true, 11);
        out += cell(counts[Failed], hasFailAndHint, 8);
        out += cell(counts[Restarted], true, 11);
        out += cell(counts[Hints], hasFailAndHint, 7);
        out += "\n";
    }
}

} // namespace

std::string AnalyticsReport::fromRows(const std::vector<AnalyticsRow>& rows) {
    std::array<Chapter, 2> chapters;
    std::set<std::int64_t> seen;
    int others = 0;
    for (const auto& row : rows) {
        // An event with three values has three rows but counts once, by the name on its first row.
        if (!seen.insert(row.event).second) continue;
        bool matched = false;
        for (const auto& pattern : patterns) {
            if (auto level = levelNumber(row.name, pattern)) {
                // A level seen for the first time gets a row of zeros here, and the map keeps
                // levels in ascending order.
                chapters[pattern.chapter][*level][pattern.column] += 1;
                matched = true;
                break;
            }
        }
        if (!matched) ++others;
    }
    std::string out = "Analytics report: " + std::to_string(seen.size()) + " events\n";
    writeChapter(out, "Chapter 1", chapters[0], true);
    writeChapter(out, "Chapter 2 (level labels)", chapters[1], false);
    out += "Other events: " + std::to_string(others) + "\n";
    return out;
}

std::optional<std::string> AnalyticsReport::fromFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return fromRows({});
    AnalyticsLog log(file, AnalyticsLog::Access::ReadOnly);
    if (!log.isOpen()) {
        Log::error("analytics report: \"" + file.string() + "\" is not a readable analytics file ("
                   + log.problem() + ")");
        return std::nullopt;
    }
    auto rows = log.rows();
    if (!rows) return std::nullopt;
    return fromRows(*rows);
}

} // namespace eng
