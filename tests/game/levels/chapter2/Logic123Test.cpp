/*
 * Pours water from a held bottle into a hole and follows the level as it lifts the ball. The
 * bottle pours only in a zone just above the mouth, pouring raises the level from 0 to 1 over
 * kFillTime, and the water's height and the ball's are both checked against that level. The win
 * comes a second after the hole is full. The tests steer only through the finger and the clock, so
 * pouring lasts as long as they let the stage run while pressing.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic123.h"

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kMouth{0, 0};
// With the mouth at y 0 the hole is 3 deep, so a level of 0.5 puts the surface at -3 + 0.5 * 3 =
// -1.5.
constexpr eng::Vec2 kBottom{0, -3};
constexpr eng::Vec2 kBottle{-2, 0};
constexpr eng::Vec2 kSpout{0, Logic123::kAbove};

struct Hole {
    DragLevelStage stage;
    eng::GameObject *bottle, *ball, *water, *stream;
    Logic123* logic = nullptr;

    Hole() {
        bottle = stage.thing("Bottle", kBottle, 0.4f);
        ball = stage.thing("Ball", kBottom, 0.3f);
        water = stage.thing("Water", kBottom, 0);
        stream = stage.thing("Stream", kBottle, 0, bottle);
        eng::GameObject* mouth = stage.thing("Mouth", kMouth, 0);
        eng::GameObject* bottom = stage.thing("Bottom", kBottom, 0);
        logic = stage.script<Logic123>([&](Logic123& l) {
            l.Bottle = bottle;
            l.Mouth = mouth;
            l.Bottom = bottom;
            l.Water = water;
            l.Ball = ball;
            l.Stream = stream;
        });
    }
    float ballY() const { return DragLevelStage::at(*ball).y; }
    // Presses wherever the bottle is now, not at its starting place, so it can be called again
    // after the bottle has moved. The bottle goes to the target in one jump and pours for the
    // given time before the release.
    void holdAt(eng::Vec2 at, float seconds) {
        stage.press(DragLevelStage::at(*bottle));
        stage.moveTo(at);
        stage.seconds(seconds);
        stage.release();
    }
};

TEST(Level123, TheBottlePoursOnlyWhileItIsHeldJustOverTheHole) {
    struct Case {
        const char* where;
        eng::Vec2 at;
        bool pours;
    };
    // The zone is bounded on each side: 0.5 sideways still pours and 1.5 does not, while a bottle
    // level with the mouth or 2.5 above it gives nothing.
    const Case cases[] = {{"over the mouth", kSpout, true},
                          {"a little to the side", {0.5f, Logic123::kAbove}, true},
                          {"on the mouth itself", kMouth, false},
                          {"beside the hole", {1.5f, Logic123::kAbove}, false},
                          {"high above", {0, 2.5f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Hole h;
        h.stage.press(kBottle);
        h.stage.moveTo(c.at);
        // One frame has to run after the move before the stream is read.
        h.stage.frames(1);
        EXPECT_EQ(h.stream->activeSelf(), c.pours);
        h.stage.seconds(0.5f);
        EXPECT_EQ(h.logic->level() > 0, c.pours);
        h.stage.release();
        EXPECT_FALSE(h.stream->activeSelf()) << "let go, it stands";
    }
}

TEST(Level123, TheWaterRisesWithThePouringAndTheBallFloatsOnIt) {
    Hole h;
    EXPECT_NEAR(h.ballY(), kBottom.y + 0.3f, 1e-4f);
    h.holdAt(kSpout, Logic123::kFillTime / 2);
    EXPECT_NEAR(h.logic->level(), 0.5f, 0.02f);
    EXPECT_NEAR(h.ballY(), -1.5f + 0.3f, 0.05f) << "half way up";
    // Half full, the water is 1.5 tall, and its centre lies half of that above the bottom: -3 +
    // 0.75 = -2.25.
    EXPECT_NEAR(h.water->transform().localScale().y, 1.5f, 0.05f);
    EXPECT_NEAR(DragLevelStage::at(*h.water).y, -2.25f, 0.03f) << "it fills from the bottom";
    h.stage.seconds(3);
    EXPECT_NEAR(h.logic->level(), 0.5f, 0.02f) << "the water stays when the bottle stops";
    EXPECT_FALSE(h.stage.congratulated());
}

TEST(Level123, FullToTheBrimTheBallIsOutAndTheLevelIsWonASecondLater) {
    Hole h;
    h.stage.press(kBottle);
    h.stage.moveTo(kSpout);
    // The extra 0.05 s makes sure the last frame of filling is reached; the level must still read
    // 1, not more.
    h.stage.seconds(Logic123::kFillTime + 0.05f);
    EXPECT_FLOAT_EQ(h.logic->level(), 1);
    EXPECT_NEAR(h.ballY(), kMouth.y + 0.3f, 1e-4f);
    EXPECT_TRUE(h.stage.winsAfter(1));
}

TEST(Level123, TheBallItselfCannotBePulledOut) {
    Hole h;
    h.stage.dragSmoothly(kBottom, {0, 2});
    EXPECT_NEAR(h.ballY(), kBottom.y + 0.3f, 1e-4f);
    h.stage.seconds(2);
    EXPECT_FALSE(h.stage.congratulated());
}

} // namespace
} // namespace game
