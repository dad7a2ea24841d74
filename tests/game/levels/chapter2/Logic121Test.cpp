/*
 * Plays the race between flag and snail on a stage that each test builds afresh. The flag follows
 * the finger in x alone, while the snail gains only a small fixed step for each finger move. The
 * trophy comes on as soon as the flag reaches the snail and the congratulations follow a second
 * later, so the tests read the trophy first and then let time run.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic121.h"

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kSnail{-2, -1};
constexpr eng::Vec2 kFlag{2, -0.5f};

struct Race {
    DragLevelStage stage;
    eng::GameObject *snail, *flag, *trophy;

    Race() {
        snail = stage.thing("Snail", kSnail, 0.4f);
        flag = stage.thing("Flag", kFlag, 0.4f);
        // Nothing here switches the trophy off, yet the first test expects it inactive before any
        // drag, so hiding it is left to the script.
        trophy = stage.thing("Trophy", kSnail, 0, snail);
        stage.script<Logic121>([&](Logic121& l) {
            l.Flag = flag;
            l.Snail = snail;
            l.Trophy = trophy;
        });
    }
};

TEST(Level121, TheFlagSlidesAlongItsLaneAndTheSnailWinsOnceItStandsAtItsNose) {
    struct Case {
        float toX;
        bool wins;
    };
    // The snail stands at x -2. A flag at -1.55 is 0.45 away and wins, one at -1.4 is 0.6 away and
    // does not; -2.5 lies beyond the snail and still wins.
    const Case cases[] = {{1, false}, {-1.4f, false}, {-1.55f, true}, {-2.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toX);
        Race r;
        EXPECT_FALSE(r.trophy->activeSelf());
        r.stage.dragSmoothly(kFlag, {c.toX, 2});
        EXPECT_NEAR(DragLevelStage::at(*r.flag).x, c.toX, 1e-4f);
        EXPECT_NEAR(DragLevelStage::at(*r.flag).y, kFlag.y, 1e-4f) << "it keeps to its lane";
        EXPECT_EQ(r.trophy->activeSelf(), c.wins);
        r.stage.seconds(1.1f);
        EXPECT_EQ(r.stage.congratulated(), c.wins);
    }
}

TEST(Level121, TheSnailOnlyCreepsAfterTheFinger) {
    Race r;
    r.stage.press(kSnail);
    for (int i = 0; i < 60; ++i) r.stage.moveTo({2.5f, -3});
    r.stage.release();
    EXPECT_NEAR(DragLevelStage::at(*r.snail).x, kSnail.x + 60 * Logic121::kCreep, 0.01f) << "a second of pulling";
    EXPECT_NEAR(DragLevelStage::at(*r.snail).y, kSnail.y, 1e-4f);
    EXPECT_NEAR(DragLevelStage::at(*r.flag).x, kFlag.x, 1e-4f);
    r.stage.seconds(2);
    EXPECT_FALSE(r.stage.congratulated());
}

TEST(Level121, TheTrophyShowsAtOnceAndTheLevelIsWonASecondLater) {
    Race r;
    r.stage.dragSmoothly(kFlag, kSnail);
    EXPECT_TRUE(r.trophy->activeSelf());
    EXPECT_TRUE(r.stage.winsAfter(1));
}

} // namespace
} // namespace game
