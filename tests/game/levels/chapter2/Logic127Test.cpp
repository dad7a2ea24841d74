/*
 * Drags the sun sideways out of the sky and checks that night falls. A release beyond a limit on
 * either side makes the sun slide on outwards by itself, swaps sleeper and night at once and
 * brings the win two seconds later; a release inside the limits leaves everything as it was. The
 * fixture serves the tests that need one scene, while the table of limits builds a new stage for
 * each row, because night, once fallen, would spoil the next one.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic127.h"
#include "game/levels/chapter2/PointerPick.h"

#include <cmath>

namespace game {
namespace {

using testing::DragLevelStage;

class Level127 : public ::testing::Test {
protected:
    void SetUp() override {
        sleep = stage.thing("Sleep", {-1, -1}, 0);
        awake = stage.thing("Awake", {-1, -1}, 0);
        night = stage.thing("Night", {0, 0}, 0);
        sun = stage.thing("Sun", {0, 1}, 0.5f);
        logic = stage.script<Logic127>([&](Logic127& l) {
            l.Sleep = sleep;
            l.Awake = awake;
            l.Sun = sun;
            l.Night = night;
        });
    }
    // Night means all three objects have switched together: night and Awake on, Sleep off.
    bool isNight() const { return night->activeSelf() && awake->activeSelf() && !sleep->activeSelf(); }

    DragLevelStage stage;
    eng::GameObject *sleep, *awake, *night, *sun;
    Logic127* logic = nullptr;
};

TEST_F(Level127, TheDayStartsWithTheSleeperAndNoNight) {
    EXPECT_TRUE(sleep->activeSelf());
    EXPECT_FALSE(awake->activeSelf());
    EXPECT_FALSE(night->activeSelf());
}

// Level127 is already a fixture class, and googletest does not let TEST and TEST_F share a suite
// name, hence the separate Level127Limits.
TEST(Level127Limits, TheSunLetGoPastEitherLimitSlidesAwayAndNightFalls) {
    struct Case {
        float x;
        bool falls;
    };
    // Both limits lie between 2.2 and 2.3 from the middle: 2.2 and -2.2 stay, 2.3 and -2.3 slide
    // away.
    const Case cases[] = {{2.0f, false}, {2.2f, false}, {2.3f, true}, {-2.2f, false}, {-2.3f, true}, {4.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        DragLevelStage stage;
        eng::GameObject* sleep = stage.thing("Sleep", {-1, -1}, 0);
        eng::GameObject* night = stage.thing("Night", {0, 0}, 0);
        eng::GameObject* sun = stage.thing("Sun", {0, 1}, 0.5f);
        stage.script<Logic127>([&](Logic127& l) {
            l.Sleep = sleep;
            l.Sun = sun;
            l.Night = night;
        });
        stage.dragSmoothly({0, 1}, {c.x, 1});
        // Read before any further frame runs, so the comparison below shows movement made without
        // the finger.
        const float letGo = DragLevelStage::at(*sun).x;
        stage.frames(3);
        EXPECT_EQ(night->activeSelf(), c.falls);
        if (c.falls) {
            EXPECT_GT(std::fabs(DragLevelStage::at(*sun).x), std::fabs(letGo)) << "it slides on outwards";
        } else {
            EXPECT_NEAR(DragLevelStage::at(*sun).x, c.x, 1e-4f) << "it stays where it was let go";
            stage.seconds(2.5f);
            EXPECT_FALSE(stage.congratulated());
        }
    }
}

TEST_F(Level127, NightFallsAtOnceAndTheLevelIsWonTwoSecondsLater) {
    stage.dragSmoothly({0, 1}, {2.4f, 1});
    EXPECT_TRUE(isNight());
    // 1.9 s and then 0.2 s more bracket the two-second delay: not yet won at 1.9, won at 2.1.
    stage.seconds(1.9f);
    EXPECT_FALSE(stage.congratulated());
    stage.seconds(0.2f);
    EXPECT_TRUE(stage.congratulated());
    EXPECT_TRUE(stage.nextOpen());
    EXPECT_FALSE(stage.background());
    EXPECT_EQ(stage.health->Health, 5);
}

TEST_F(Level127, OnlyTheSunFollowsTheFingerAndOnlyWhileTheSleeperSleeps) {
    eng::GameObject* cloud = stage.thing("Cloud", {-1.5f, 1}, 0.5f);
    // The drag ends at 2.5, past the limit, so a sun that had followed this finger would have
    // brought the night.
    stage.dragSmoothly({-1.5f, 1}, {2.5f, 1});
    EXPECT_NEAR(DragLevelStage::at(*sun).x, 0, 1e-4f) << "a press on the cloud does not grab the sun";
    EXPECT_NEAR(DragLevelStage::at(*cloud).x, -1.5f, 1e-4f);
    EXPECT_FALSE(isNight());

    sleep->setActive(false);  // once the sleeper is gone the sun no longer follows
    stage.dragSmoothly({0, 1}, {1.5f, 1});
    EXPECT_NEAR(DragLevelStage::at(*sun).x, 0, 1e-4f);
}

TEST_F(Level127, TheSunThatSlidesAwayStopsOnceItIsOutOfSight) {
    stage.dragSmoothly({0, 1}, {2.4f, 1});
    // Long enough for the sun to leave the screen and stop. A slide that never ended would fail
    // the last check, where ten more frames must not change x.
    stage.seconds(30);
    const float x = DragLevelStage::at(*sun).x;
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_GT(DragDepth::screenPointOf(sun->transform().position()).x, 1080) << "off the screen";
    stage.frames(10);
    EXPECT_FLOAT_EQ(DragLevelStage::at(*sun).x, x);
}

} // namespace
} // namespace game
