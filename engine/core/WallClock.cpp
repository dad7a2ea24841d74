/*
 * Gives the local date and time, either from the system or from an override that moves only when
 * advance is called. The override is a count of whole seconds plus a fraction below one, and it is
 * turned back into calendar fields on each read. Parsing and formatting work on plain fields and
 * leave the clock alone.
 */
#include "engine/core/WallClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {

// The override is kept as seconds of a naive local calendar so that advancing it crosses
// days and months correctly without touching time zones.
std::chrono::sys_seconds toSeconds(const LocalDateTime& m) {
    using namespace std::chrono;
    auto days = sys_days{year{m.year} / month{static_cast<unsigned>(m.month)} / day{static_cast<unsigned>(m.day)}};
    return days + hours{m.hour} + minutes{m.minute} + seconds{m.second};
}

LocalDateTime fromSeconds(std::chrono::sys_seconds s) {
    using namespace std::chrono;
    // floor goes to the earlier day even before 1970, so the time of day is never negative: -1
    // second becomes 1969-12-31 23:59:59.
    auto dayPoint = floor<days>(s);
    year_month_day ymd{dayPoint};
    hh_mm_ss hms{s - dayPoint};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count())};
}

} // namespace

WallClock& WallClock::instance() {
    static WallClock clock;
    return clock;
}

LocalDateTime WallClock::now() const {
    if (override_) return fromSeconds(*override_);
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void WallClock::set(const LocalDateTime& moment) {
    override_ = toSeconds(moment);
    fraction_ = 0;
}

void WallClock::useSystemClock() { override_.reset(); }

void WallClock::advance(double seconds) {
    if (!override_ || seconds <= 0) return;
    // Short frames add up here until a whole second is reached: three steps of 0.4 make 1.2, which
    // moves the clock by one second and keeps 0.2.
    fraction_ += seconds;
    double whole = std::floor(fraction_);
    fraction_ -= whole;
    *override_ += std::chrono::seconds(static_cast<long long>(whole));
}

std::optional<LocalDateTime> WallClock::parseIso(const std::string& text) {
    LocalDateTime m;
    char sep = 0;
    int consumed = 0;
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d%n", &m.year, &m.month, &m.day, &sep,
                        &m.hour, &m.minute, &consumed);
    // All six conversions must succeed before consumed is used, because %n is only reached after
    // the last of them.
    if (n < 6 || (sep != 'T' && sep != ' ')) return std::nullopt;
    std::string rest = text.substr(static_cast<size_t>(consumed));
    if (!rest.empty()) {
        int extra = 0;
        // The second count must cover the whole rest, so ":30Z" is refused: 3 characters are read
        // out of 4.
        if (std::sscanf(rest.c_str(), ":%2d%n", &m.second, &extra) != 1 || size_t(extra) != rest.size())
            return std::nullopt;
    }
    if (m.month < 1 || m.month > 12 || m.day < 1 || m.hour > 23 || m.hour < 0 || m.minute < 0 ||
        m.minute > 59 || m.second < 0 || m.second > 59)
        return std::nullopt;
    using namespace std::chrono;
    // Catches days that the month lacks, such as 2023-02-29.
    if (!year_month_day{year{m.year} / month{unsigned(m.month)} / day{unsigned(m.day)}}.ok())
        return std::nullopt;
    return m;
}

std::string WallClock::formatIso(const LocalDateTime& m) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", m.year, m.month, m.day, m.hour,
                  m.minute, m.second);
    return buffer;
}

} // namespace eng
