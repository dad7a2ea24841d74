/*
 * Checks the level in which water from a jug floats a ball out of a glass tube that a hammer can
 * break. Two tables test the static reach checks for jug and hammer against the mouth and height
 * that Lab also gives the script. The other tests carry things over the tube for a number of
 * frames and follow level, which runs from 0 to 1 and places both water and ball. Getting the ball
 * out wins after a delay, while breaking the glass costs a heart and ends the pouring.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic112.h"

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kMouth{1, 0};
constexpr float kTubeHeight = 2.5f;

TEST(Level112, TheJugPoursOnlyFromRightAboveTheMouth) {
    struct Case {
        eng::Vec2 jug;
        bool pours;
    };
    const Case cases[] = {
        {{1, 0.5f}, true}, {{1.59f, 0}, true}, {{0.41f, 1.79f}, true},  // over it, to the edges of reach
        {{1.61f, 0.5f}, false}, {{1, 1.81f}, false},                 // beside it, too high
        {{1, -0.5f}, false}, {{1, -2}, false},                       // beside the glass: the water runs down outside
    };
    for (const Case& c : cases) EXPECT_EQ(Logic112::pouringInto(c.jug, kMouth), c.pours) << c.jug.x << ", " << c.jug.y;
}

// The glass runs from y 0 down to -2.5, with a margin around it: 0.69 to the side still hits and
// 0.71 does not, and 0.34 above the mouth hits while 0.36 does not.
TEST(Level112, TheHammerBreaksTheGlassAnywhereAlongTheTube) {
    struct Case {
        eng::Vec2 hammer;
        bool hits;
    };
    const Case cases[] = {
        {{1, 0}, true}, {{1, -2.5f}, true}, {{1.69f, -1}, true}, {{0.31f, 0.34f}, true},
        {{1, 0.36f}, false}, {{1, -2.86f}, false}, {{1.71f, -1}, false}, {{-1, -1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Logic112::hitting(c.hammer, kMouth, kTubeHeight), c.hits) << c.hammer.x << ", " << c.hammer.y;
}

struct Lab {
    Lab() {
        logic = stage.script<Logic112>([this](Logic112& l) {
            l.Jug = jug = stage.thing("Jug", {-2, 0});
            l.Hammer = hammer = stage.thing("Hammer", {-2, -2});
            stage.thing("Chopsticks", {-3, 0});
            l.Stream = stream = stage.thing("Stream", {-2, -0.5f}, 0, jug);
            l.Tube = tube = stage.thing("Tube", {1, -1.25f}, 0);
            l.BrokenTube = broken = stage.thing("BrokenTube", {1, -2}, 0);
            l.Water = water = stage.thing("Water", {1, -2.5f}, 0);
            l.Ball = ball = stage.thing("Ball", {1, -2.3f}, 0);
            l.mouth = kMouth;
            l.tubeHeight = kTubeHeight;
            // With the tube's bottom at 0 - 2.5, a radius of 0.2 lets the ball rest at y -2.3.
            l.ballRadius = 0.2f;
            l.landing = {2, -2.3f};
        });
    }
    // It starts from the jug's first place, which works again after a release because the jug goes
    // back there.
    void holdJugOverTheMouth(int frames) {
        stage.carry({-2, 0}, {1, 0.5f}, 1, frames);
    }
    DragLevelStage stage;
    Logic112* logic = nullptr;
    eng::GameObject *jug = nullptr, *hammer = nullptr, *stream = nullptr, *tube = nullptr, *broken = nullptr,
                    *water = nullptr, *ball = nullptr;
};

TEST(Level112, TheBallRidesTheWaterUpAndJumpsOutOnceTheTubeIsFull) {
    Lab lab;
    EXPECT_FALSE(lab.stream->activeSelf());
    EXPECT_FALSE(lab.broken->activeSelf());
    EXPECT_NEAR(DragLevelStage::at(*lab.ball).y, -2.3f, 1e-4f) << "resting on the bottom";
    lab.stage.carry({-3, 0}, {1, 0.5f}, 1, 60);
    EXPECT_EQ(lab.logic->level, 0) << "the chopsticks pour nothing";
    // The last argument keeps the finger down, so the stream can be seen running. About 74 frames
    // fill half the tube.
    lab.stage.carry({-2, 0}, {1, 0.5f}, 1, 74, false);
    EXPECT_TRUE(lab.stream->activeSelf());
    EXPECT_NEAR(lab.logic->level, 0.5f, 0.01f);
    EXPECT_NEAR(DragLevelStage::at(*lab.ball).y, -2.5f + 1.25f, 0.03f) << "floating half under the water line";
    EXPECT_NEAR(DragLevelStage::at(*lab.water).y, -2.5f + 0.625f, 0.03f) << "the water fills from the bottom";
    DragLevelStage::device().release();
    lab.stage.frames(1);
    EXPECT_FALSE(lab.stream->activeSelf());
    EXPECT_NEAR(DragLevelStage::at(*lab.jug).x, -2, 1e-4f) << "back on the table";
    // The level is kept across the release, so 80 more frames are enough to fill the other half.
    lab.holdJugOverTheMouth(80);
    EXPECT_EQ(lab.logic->level, 1);
    EXPECT_NEAR(DragLevelStage::at(*lab.ball).x, 2, 1e-4f) << "out and landed";
    EXPECT_FALSE(lab.stage.congratulated());
    lab.stage.carry({-2, -2}, {1, -1}, 5);
    EXPECT_TRUE(lab.tube->activeSelf()) << "once the ball is out, the hammer does nothing";
    lab.stage.seconds(1);
    EXPECT_TRUE(lab.stage.congratulated());
    EXPECT_EQ(lab.stage.health->Health, 5);
}

TEST(Level112, TheHammerOnTheGlassBreaksItForAHeartAndNothingPoursAfter) {
    Lab lab;
    lab.stage.carry({-2, -2}, {1, -1}, 5);
    EXPECT_FALSE(lab.tube->activeSelf());
    EXPECT_TRUE(lab.broken->activeSelf());
    EXPECT_EQ(lab.stage.health->Health, 4);
    // 200 frames would more than fill a whole tube, so a level of 0 cannot come from pouring too
    // briefly.
    lab.holdJugOverTheMouth(200);
    EXPECT_EQ(lab.logic->level, 0);
    EXPECT_EQ(lab.stage.health->Health, 4) << "one break, one heart";
    EXPECT_FALSE(lab.stage.congratulated());
}

} // namespace
} // namespace game
