/*
 * Turns a local day, hour and minute into text and back, and measures the time between two such
 * moments. secondsSince() checks the stored text through parse(), turns both moments into seconds
 * from the same zero point and subtracts, adding the previous month's days when the day number has
 * dropped. The functions keep no state between calls.
 */
#include "game/economy/AwayTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace game {
namespace {

struct DayHourMinute {
    int day, hour, minute;
};

std::optional<int> parseNumber(const std::string& text, int min, int max) {
    // Two characters at most keep the value below 100, so the sum cannot overflow. Signs and
    // blanks fail the digit test below.
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<DayHourMinute> parse(const std::string& recorded) {
    std::stringstream in(recorded);
    std::string day, hour, minute, rest;
    if (!std::getline(in, day, '-') || !std::getline(in, hour, '-') || !std::getline(in, minute, '-'))
        return std::nullopt;
    // A fourth part, as in "17-9-5-3", makes the whole text unreadable.
    if (std::getline(in, rest)) return std::nullopt;
    auto d = parseNumber(day, 1, 31);
    auto h = parseNumber(hour, 0, 23);
    auto m = parseNumber(minute, 0, 59);
    if (!d || !h || !m) return std::nullopt;
    return DayHourMinute{*d, *h, *m};
}

constexpr double kAMonthAway = 31 * 1440.0 * 60.0;

double secondsOf(int day, int hour, int minute) { return (day * 1440.0 + hour * 60.0 + minute) * 60.0; }

int daysInPreviousMonth(const eng::LocalDateTime& now) {
    using namespace std::chrono;
    year_month current{year{now.year}, month{static_cast<unsigned>(now.month)}};
    // Calendar arithmetic on year and month together, so January steps back to December of the
    // year before.
    year_month previous = current - months{1};
    return static_cast<int>(unsigned((previous / last).day()));
}

} // namespace

std::string AwayTime::format(const eng::LocalDateTime& m) {
    return std::to_string(m.day) + "-" + std::to_string(m.hour) + "-" + std::to_string(m.minute);
}

std::optional<double> AwayTime::secondsSince(const std::string& recorded, const eng::LocalDateTime& now) {
    auto then = parse(recorded);
    if (!then) return std::nullopt;
    double nowSeconds = secondsOf(now.day, now.hour, now.minute);
    double thenSeconds = secondsOf(then->day, then->hour, then->minute);
    if (nowSeconds >= thenSeconds) return nowSeconds - thenSeconds;
    if (now.day < then->day) {
        // A stored day the previous month does not have was at least a month ago.
        if (then->day > daysInPreviousMonth(now)) return kAMonthAway;
        // Stored as 30-23-50 and read on the 1st at 00:10 after a 30-day month: 87000 + 2592000 -
        // 2677800 gives 1200 seconds.
        return nowSeconds + daysInPreviousMonth(now) * 1440.0 * 60.0 - thenSeconds;
    }
    return 0.0;
}

std::string AwayTime::seconds(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string AwayTime::countdown(float remainingSeconds) {
    double remaining = remainingSeconds;
    // Both parts are rounded down, so 75.5 seconds left reads "01 : 15".
    long minutes = static_cast<long>(std::floor(remaining / 60.0));
    long seconds = static_cast<long>(std::floor(std::fmod(remaining, 60.0)));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02ld : %02ld", minutes, seconds);
    return buffer;
}

} // namespace game
