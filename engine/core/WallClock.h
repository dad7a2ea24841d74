#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace eng {

// A local calendar moment, as the device's clock shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
};

// The device's local date and time. Tests, `--clock` and the automation `clock` command
// set it to a fixed moment, which then advances only with the game's unscaled time.
class WallClock {
public:
    static WallClock& instance();

    LocalDateTime now() const;
    void set(const LocalDateTime& moment);
    void useSystemClock();
    bool isOverridden() const { return override_.has_value(); }
    void advance(double seconds);

    // "2026-12-22T18:30:00" (seconds optional, 'T' or ' ' between the parts).
    static std::optional<LocalDateTime> parseIso(const std::string& text);
    static std::string formatIso(const LocalDateTime& moment);

private:
    std::optional<std::chrono::sys_seconds> override_;
    double fraction_ = 0;
};

} // namespace eng
