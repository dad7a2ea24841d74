/*
 * Pulls a light's chord down into a socket and checks when that wins. Pulled low enough, the chord
 * catches, which sets SocketActive and shows the light at once, but the win waits until the chord
 * rises again, by release or by the finger moving up. A chord that has not caught springs back to
 * kRest; a caught one comes to rest at kCaught.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic153.h"

namespace game {
namespace {

using testing::DragLevelStage;

struct PullChord {
    PullChord() {
        chord = stage.thing("Chord", {0, Logic153::kRest}, 0.3f);
        mask = stage.thing("Light", {0, 0}, 0);
        mask->setActive(false);
        logic = stage.script<Logic153>([&](Logic153& l) {
            l.Chord = chord;
            l.maskSprite = mask;
        });
    }
    float height() const { return DragLevelStage::at(*chord).y; }

    DragLevelStage stage;
    eng::GameObject* chord;
    eng::GameObject* mask;
    Logic153* logic;
};

TEST(Level153, AChordLetGoSpringsBackAndWinsOnlyOnceItHasCaughtInTheSocket) {
    struct Case {
        float pulledTo;
        bool catches;
        float restsAt;
    };
    // The socket catches somewhere between -2.35 and -2.45. Pulling on to -3.5 makes no
    // difference: the chord still ends at kCaught.
    const Case cases[] = {
        {-2.0f, false, Logic153::kRest},
        {-2.35f, false, Logic153::kRest},  // short of the socket
        {-2.45f, true, Logic153::kCaught},
        {-3.5f, true, Logic153::kCaught},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulledTo);
        PullChord level;
        level.stage.dragSmoothly({0, Logic153::kRest}, {0, c.pulledTo});
        // Gives the chord time to spring back, so its resting height is read and not a point on
        // the way.
        level.stage.seconds(1);
        EXPECT_EQ(level.logic->SocketActive, c.catches);
        EXPECT_EQ(level.mask->activeSelf(), c.catches);
        EXPECT_EQ(level.stage.congratulated(), c.catches);
        EXPECT_NEAR(level.height(), c.restsAt, 1e-4f);
        EXPECT_EQ(level.stage.health->Health, 5);
    }
}

TEST(Level153, HeldDownInTheSocketItDoesNotWinUntilItRisesAgain) {
    PullChord level;
    level.stage.press({0, Logic153::kRest});
    level.stage.moveTo({0, -2.6f});
    level.stage.frames(30);
    EXPECT_TRUE(level.logic->SocketActive);
    EXPECT_TRUE(level.mask->activeSelf());
    // The finger is down at -2.6, but y already holds the caught height.
    EXPECT_FLOAT_EQ(level.logic->y, Logic153::kCaught);
    EXPECT_FALSE(level.stage.congratulated());
    // The win comes on this move, with the finger still pressed.
    level.stage.moveTo({0, -2.35f});
    EXPECT_TRUE(level.stage.congratulated());
    EXPECT_TRUE(level.stage.nextOpen());
}

TEST(Level153, TheChordOnlyMovesUpAndDownAndNeverAboveItsHighestHeight) {
    PullChord level;
    level.stage.press({0, Logic153::kRest});
    // The finger goes 2 to the side as well, and only its height may reach the chord.
    level.stage.moveTo({2, -1.8f});
    EXPECT_NEAR(DragLevelStage::at(*level.chord).x, 0, 1e-4f) << "no sideways move";
    EXPECT_NEAR(level.height(), -1.8f, 1e-4f);
    // Far above the rest height, so the chord has to stop at kRest, the top of its range.
    level.stage.moveTo({0, 1.5f});
    EXPECT_NEAR(level.height(), Logic153::kRest, 1e-4f) << "it cannot be pushed up";
    level.stage.release();

    level.stage.dragSmoothly({1.5f, -1}, {1.5f, -3});  // a press beside the chord grabs nothing
    EXPECT_NEAR(level.height(), Logic153::kRest, 1e-4f);
    EXPECT_FALSE(level.logic->SocketActive);
}

} // namespace
} // namespace game
