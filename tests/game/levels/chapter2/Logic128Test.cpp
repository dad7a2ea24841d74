#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic128.h"

#include <cmath>

namespace game {
namespace {

using testing::DragLevelStage;

struct Birds {
    explicit Birds(const char* name) {
        picture = stage.thing("Chicks", {0, 3}, 0);
        picture->setActive(false);
        bird = stage.thing(name, {0, -2}, 0.45f);
        bird->setActive(false);
        bird->addComponent<Logic128>()->LevelChangeImage = picture;
        bird->setActive(true);
        stage.frames(1);
    }
    DragLevelStage stage;
    eng::GameObject *picture, *bird;
};

TEST(Level128, ABirdJumpsToTheFingerOnlyOnceItIsMoreThanThreeAwayAndOnlyTheChickenWins) {
    struct Case {
        const char* name;
        float reach;  // how far above the bird the finger goes
        bool jumps;
        bool wins;
    };
    const Case cases[] = {
        {"Chicken", 2.5f, false, false}, {"Chicken", 3.4f, true, true},
        {"Duck", 2.5f, false, false},    {"Duck", 3.4f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + ::testing::PrintToString(c.reach));
        Birds level(c.name);
        // The finger's point lies 10 in front of the camera, a little off the bird's
        // plane, so the reach is measured in depth too.
        level.stage.press({0, -2});
        level.stage.moveTo({0, -2 + c.reach});
        level.stage.frames(2);
        EXPECT_NEAR(DragLevelStage::at(*level.bird).y, c.jumps ? -2 + c.reach : -2, 1e-4f);
        EXPECT_EQ(level.picture->activeSelf(), c.wins);
        EXPECT_EQ(level.stage.congratulated(), c.wins);
        level.stage.release();
    }
}

TEST(Level128, AfterAJumpTheBirdWaitsForTheFingerToGetFarAgain) {
    Birds level("Duck");
    level.stage.dragSmoothly({0, -2}, {0, 2}, 8);  // jumps once on the way, when the finger is 3 above
    const float landed = DragLevelStage::at(*level.bird).y;
    EXPECT_GE(landed, 0.99f);
    EXPECT_LT(landed, 2.01f);
    level.stage.press({0, landed});
    level.stage.moveTo({1, landed});
    level.stage.release();
    EXPECT_NEAR(DragLevelStage::at(*level.bird).x, 0, 1e-4f);
}

TEST(Level128, AFingerThatWentDownBesideTheBirdDoesNotMoveIt) {
    Birds level("Chicken");
    level.stage.dragSmoothly({2, -2}, {0, 3});
    EXPECT_NEAR(DragLevelStage::at(*level.bird).y, -2, 1e-4f);
    EXPECT_FALSE(level.stage.congratulated());
}

} // namespace
} // namespace game
