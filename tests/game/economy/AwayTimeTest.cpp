#include "game/economy/AwayTime.h"

#include <gtest/gtest.h>

namespace game {
namespace {

eng::LocalDateTime at(int year, int month, int day, int hour, int minute) { return {year, month, day, hour, minute, 0}; }

TEST(AwayTime, StoredFormatHasNoLeadingZeros) {
    EXPECT_EQ(AwayTime::format(at(2026, 12, 17, 9, 5)), "17-9-5");
    EXPECT_EQ(AwayTime::format(at(2026, 12, 3, 14, 30)), "3-14-30");
    EXPECT_EQ(AwayTime::format(at(2026, 1, 31, 0, 0)), "31-0-0");
}

struct AwayCase {
    const char* recorded;
    eng::LocalDateTime now;
    std::optional<double> seconds;
};

class AwayTimeCases : public ::testing::TestWithParam<AwayCase> {};

TEST_P(AwayTimeCases, SecondsSinceTheStoredMoment) {
    const AwayCase& c = GetParam();
    EXPECT_EQ(AwayTime::secondsSince(c.recorded, c.now), c.seconds) << c.recorded;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AwayTimeCases,
    ::testing::Values(
        // The hearts' examples: stored 5-10-0.
        AwayCase{"5-10-0", at(2026, 3, 5, 10, 5), 300.0}, AwayCase{"5-10-0", at(2026, 3, 5, 10, 11), 660.0},
        AwayCase{"5-10-0", at(2026, 3, 5, 10, 10), 600.0},
        // The hints' examples: stored 3-14-30.
        AwayCase{"3-14-30", at(2026, 3, 3, 14, 33), 180.0}, AwayCase{"3-14-30", at(2026, 3, 3, 14, 34), 240.0},
        // Across midnight and across days of the same month.
        AwayCase{"5-23-50", at(2026, 3, 6, 0, 5), 900.0},
        // The month turned: 31 January 23:55 to 1 February 00:05 is ten minutes.
        AwayCase{"31-23-55", at(2026, 2, 1, 0, 5), 600.0},
        // ... and from 28 February (not a leap year) to 1 March.
        AwayCase{"28-23-00", at(2026, 3, 1, 1, 0), 7200.0},
        // February has no 31st: stored at least a month ago, a full month is counted.
        AwayCase{"31-10-0", at(2026, 3, 1, 10, 0), 31 * 86400.0},
        // The clock was set back on the same day: no time away rather than a longer wait.
        AwayCase{"5-10-30", at(2026, 3, 5, 9, 0), 0.0},
        // Texts that are not three numbers in range.
        AwayCase{"", at(2026, 3, 5, 10, 0), std::nullopt}, AwayCase{"5-10", at(2026, 3, 5, 10, 0), std::nullopt},
        AwayCase{"5-10-0-1", at(2026, 3, 5, 10, 0), std::nullopt},
        AwayCase{"x-10-0", at(2026, 3, 5, 10, 0), std::nullopt},
        AwayCase{"32-10-0", at(2026, 3, 5, 10, 0), std::nullopt},
        AwayCase{"5-24-0", at(2026, 3, 5, 10, 0), std::nullopt},
        AwayCase{"5--1-0", at(2026, 3, 5, 10, 0), std::nullopt}));

TEST(AwayTime, SecondsAreWrittenInTheirShortestForm) {
    EXPECT_EQ(AwayTime::seconds(300), "300");
    EXPECT_EQ(AwayTime::seconds(90.5), "90.5");
    EXPECT_EQ(AwayTime::seconds(0), "0");
    EXPECT_EQ(AwayTime::seconds(-60), "-60");
}

TEST(AwayTime, CountdownShowsMinutesAndSecondsWithTwoDigits) {
    EXPECT_EQ(AwayTime::countdown(1200.f), "20 : 00");
    EXPECT_EQ(AwayTime::countdown(1199.f), "19 : 59");
    EXPECT_EQ(AwayTime::countdown(300.f), "05 : 00");
    EXPECT_EQ(AwayTime::countdown(7.5f), "00 : 07");
}

} // namespace
} // namespace game
