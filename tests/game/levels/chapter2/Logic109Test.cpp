/*
 * Checks the fridge level, where the giraffe has to come out, the elephant go in and the door be
 * shut. A table tests the static outline check, and the other tests play the level with taps and
 * drags on the scene that Kitchen builds. Door is tapped to open the fridge and OpenDoor to shut
 * it. The script's doorOpen, giraffeIn and elephantIn show how each step was taken, and the win
 * follows after a delay.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic109.h"

namespace game {
namespace {

using testing::DragLevelStage;

// The outline itself counts as inside. Centre {1, -1} with half size {1, 2} spans x from 0 to 2
// and y from -3 to 1, so {2, 1} is in and {2.01, -1} is out.
TEST(Level109, APointIsInTheFridgeUpToItsOutline) {
    struct Case {
        eng::Vec2 point;
        bool inside;
    };
    const eng::Vec2 centre{1, -1}, half{1, 2};
    const Case cases[] = {
        {{1, -1}, true}, {{2, 1}, true}, {{0, -3}, true},            // the middle and the corners
        {{2.01f, -1}, false}, {{1, 1.01f}, false}, {{-1, -1}, false}, // just past a side
    };
    for (const Case& c : cases) EXPECT_EQ(Logic109::within(c.point, centre, half), c.inside) << c.point.x << ", " << c.point.y;
}

struct Kitchen {
    Kitchen() {
        logic = stage.script<Logic109>([this](Logic109& l) {
            l.Door = door = stage.thing("Door", {1, -1}, 0.8f);
            l.OpenDoor = openDoor = stage.thing("OpenDoor", {2.5f, -1}, 0.3f);
            l.Inside = stage.thing("Inside", {1, -1}, 0);
            l.Giraffe = giraffe = stage.thing("Giraffe", {1, -0.5f}, 0.4f);
            l.Elephant = elephant = stage.thing("Elephant", {-3, -3}, 0.5f);
            l.fridgeCentre = {1, -1};
            l.fridgeHalfSize = {1, 2};
            l.shelfSpot = {1, -1.5f};
        });
    }
    DragLevelStage stage;
    Logic109* logic = nullptr;
    eng::GameObject *door = nullptr, *openDoor = nullptr, *giraffe = nullptr, *elephant = nullptr;
};

TEST(Level109, TheGiraffeOutTheElephantInAndTheDoorShutWinsASecondLater) {
    Kitchen k;
    EXPECT_FALSE(k.giraffe->activeSelf()) << "behind the closed door";
    // The path ends at the fridge's centre, so only the closed door can turn the elephant back.
    k.stage.drag({{-3, -3}, {0, -1}, {1, -1}});
    EXPECT_NEAR(DragLevelStage::at(*k.elephant).x, -3, 1e-4f) << "it bumps into the closed door";
    k.stage.tapOn(*k.door);
    EXPECT_TRUE(k.logic->doorOpen);
    EXPECT_TRUE(k.giraffe->activeSelf());
    k.stage.drag({{1, -0.5f}, {-1, 1}, {-2, 2}});
    EXPECT_FALSE(k.logic->giraffeIn);
    // Let go at {1.2, -0.2}, within the outline but off the shelf spot, which shows that it is
    // moved to y -1.5.
    k.stage.drag({{-3, -3}, {0, -1}, {1.2f, -0.2f}});
    EXPECT_TRUE(k.logic->elephantIn);
    EXPECT_NEAR(DragLevelStage::at(*k.elephant).y, -1.5f, 1e-4f) << "it stands on the shelf";
    k.stage.tapOn(*k.openDoor);
    EXPECT_FALSE(k.elephant->activeSelf());
    EXPECT_TRUE(k.giraffe->activeSelf());
    k.stage.seconds(0.9f);
    EXPECT_FALSE(k.stage.congratulated());
    k.stage.seconds(0.2f);
    EXPECT_TRUE(k.stage.congratulated());
    EXPECT_EQ(k.stage.health->Health, 5);
}

TEST(Level109, WhatDoesNotFitCostsAHeartAndGoesBackWhereItWasTaken) {
    Kitchen k;
    k.stage.tapOn(*k.door);
    // The same drag as in the winning test, but the giraffe is still inside, so there is no room.
    k.stage.drag({{-3, -3}, {0, -1}, {1, -1}});
    EXPECT_EQ(k.stage.health->Health, 4);
    EXPECT_FALSE(k.logic->elephantIn);
    EXPECT_NEAR(DragLevelStage::at(*k.elephant).x, -3, 1e-4f);
    k.stage.tapOn(*k.openDoor);
    k.stage.seconds(1.5f);
    EXPECT_FALSE(k.stage.congratulated()) << "the door shut on the giraffe alone wins nothing";
}

TEST(Level109, TheElephantTakenOutAgainBeforeTheWinIsNoWin) {
    Kitchen k;
    k.stage.tapOn(*k.door);
    k.stage.drag({{1, -0.5f}, {-1, 1}, {-2, 2}});
    k.stage.drag({{-3, -3}, {0, -1}, {1, -1}});
    k.stage.tapOn(*k.openDoor);
    k.stage.tapOn(*k.door);
    // The drag begins at the shelf spot, where the elephant was put, and ends outside the outline.
    // It comes well within the second that the win takes after the door was shut.
    k.stage.drag({{1, -1.5f}, {-1, -2}, {-3, -3}});
    EXPECT_FALSE(k.logic->elephantIn);
    k.stage.seconds(1.5f);
    EXPECT_FALSE(k.stage.congratulated());
}

} // namespace
} // namespace game
