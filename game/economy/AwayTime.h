#pragma once
#include "engine/core/WallClock.h"

#include <optional>
#include <string>

namespace game {

// The moment a refill clock was last stored, kept as "day-hour-minute" of the local
// clock (the 17th at 09:05 is "17-9-5"), and the time away measured from it.
class AwayTime {
public:
    static std::string format(const eng::LocalDateTime& moment);

    // Seconds between the stored moment and now, to the minute. Only the day of the
    // month is stored, so:
    //  - an earlier day number than the stored one means the month has turned: the
    //    days of the previous month are counted in (a day that month does not have
    //    was at least a month ago: 31 days are counted);
    //  - the same day at an earlier time means the clock was set back: no time away;
    //  - a text that is not three numbers in range gives nothing (the caller decides).
    static std::optional<double> secondsSince(const std::string& recorded, const eng::LocalDateTime& now);

    // Seconds in their shortest form, for the log: 300, 90.5.
    static std::string seconds(double value);

    // "mm : ss" of the time left, each part with at least two digits.
    static std::string countdown(float remainingSeconds);
};

} // namespace game
