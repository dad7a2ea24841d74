/*
 * Checks that out-of-range stock counts and waited seconds are brought into range when read, and
 * that the store is mended at the same time. The table cases write raw preference keys, bypassing
 * the systems' setters, then read twice through HeartsSystem or HintSystem while a log sink counts
 * the repair warnings. A last test follows a negative value into a running refill.
 */
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/economy/HeartsSystem.h"
#include "game/economy/HintSystem.h"
#include "tests/game/core/ChapterOneScene.h"

#include <gtest/gtest.h>

#include <functional>

namespace game::testing {
namespace {

struct RangeCase {
    const char* what;
    // Runs after the scene is built and before the sink listens, so only warnings given from the
    // first read on are counted.
    std::function<void()> store;
    // Integers and floats both come back as double, so one exact comparison serves both; the
    // limits 0, 3, 5 and 1200 have exact values.
    std::function<double()> read;
    double expected;
};

class StoredValuesOutOfRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(StoredValuesOutOfRange, AreReadIntoRangeAndRepairedWithOneLine) {
    const RangeCase& c = GetParam();
    ChapterOneScene scene;
    c.store();
    std::vector<std::string> warnings;
    eng::ScopedLogSink sink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Warning && line.find("repaired") != std::string_view::npos)
            warnings.emplace_back(line);
    });
    EXPECT_EQ(c.expected, c.read()) << c.what;
    // The first read has to write the mended value back. If it only clamped the result, this read
    // would warn again and the count would be 2.
    EXPECT_EQ(c.expected, c.read()) << c.what << ": read again";
    EXPECT_EQ(1u, warnings.size()) << c.what;
}

// Low values go to 0 and high ones to the nearest limit: 99 hearts become 5, 2147483647 hints
// become 3, and 1e30 waited seconds become 1200.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredValuesOutOfRange,
    ::testing::Values(
        RangeCase{"hearts below zero", [] { eng::Preferences::setInt("HeartsLeft", -3); },
                  [] { return HeartsSystem::HeartsLeft(); }, 0},
        RangeCase{"hearts above the stock", [] { eng::Preferences::setInt("HeartsLeft", 99); },
                  [] { return HeartsSystem::HeartsLeft(); }, 5},
        RangeCase{"hints below zero", [] { eng::Preferences::setInt("HintsLeft", -2); },
                  [] { return HintSystem::HintsLeft(); }, 0},
        RangeCase{"hints far above the allowance", [] { eng::Preferences::setInt("HintsLeft", 2147483647); },
                  [] { return HintSystem::HintsLeft(); }, 3},
        RangeCase{"hearts' waited seconds below zero", [] { eng::Preferences::setFloat("waitedTime2", -5); },
                  [] { return HeartsSystem::waitedTime(); }, 0},
        RangeCase{"hints' waited seconds past the refill", [] { eng::Preferences::setFloat("waitedTime", 1e30f); },
                  [] { return HintSystem::waitedTime(); }, 1200}));

TEST(StoredValuesOutOfRange, NegativeWaitedSecondsStillLetTheHeartsRefill) {
    ChapterOneScene scene;
    scene.makeRewardedVideoReady();
    HeartsSystem::setHeartsLeft(0);
    HeartsSystem::setWaitedTime(-5);
    scene.start(0);
    // Taken after start, so the check measures just the 3 seconds that follow, whatever start has
    // added.
    float before = scene.hearts->currentTime;
    scene.seconds(3);
    EXPECT_TRUE(scene.hearts->refill);
    EXPECT_NEAR(scene.hearts->currentTime, before + 3, 0.1f);
}

} // namespace
} // namespace game::testing
