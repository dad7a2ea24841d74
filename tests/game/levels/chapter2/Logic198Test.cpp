/*
 * Tests a level where three things cover a spot and a button appears once they are far enough away
 * from it. Covers stacks all three on the spot with the button hidden and gives them to the
 * script. The distances are probed by setting positions directly and running a frame, the dragging
 * by a real finger path. Showing the button does not win yet; that takes Check.
 */
#include "DragLevelStage.h"

#include "engine/ui/Button.h"
#include "game/levels/chapter2/Logic198.h"

namespace game {
namespace {

using testing::DragLevelStage;

struct Covers {
    Covers() {
        spot = stage.thing("Spot", {0, 0}, 0);
        m1 = stage.thing("M1", {0, 0}, 0.3f);
        m2 = stage.thing("M2", {0, 0}, 0.3f);
        m3 = stage.thing("M3", {0, 0}, 0.3f);
        button = stage.thing("Button", {0, 0}, 0)->addComponent<eng::Button>();
        // The button's object is hidden before the script is added, so it can only become active
        // through the script.
        button->gameObject().setActive(false);
        logic = stage.script<Logic198>([&](Logic198& l) {
            l.Parent = spot;
            l.M1 = m1;
            l.M2 = m2;
            l.M3 = m3;
            l.button = button;
        });
    }
    static void put(eng::GameObject* o, float x) { o->transform().setPosition({x, 0, 0}); }
    bool shown() const { return button->gameObject().activeSelf(); }

    DragLevelStage stage;
    eng::GameObject *spot, *m1, *m2, *m3;
    eng::Button* button;
    Logic198* logic;
};

TEST(Level198, TheButtonShowsOnlyWithTheFirstTwoMoreThan5AndTheThirdMoreThan50Away) {
    struct Case {
        float m1, m2, m3;
        bool shows;
    };
    // Only the size of the distance counts, not the side: -6 and -70 pass as well. The limits
    // differ, 5 for the first two and 50 for the third, so 6, 6, 49 fails by the third alone and
    // 6, 4.9, 80 by the second alone.
    const Case cases[] = {
        {6, 6, 51, true}, {-6, 5.5f, -70, true},
        {6, 6, 49, false},  // the third only 5 away is not enough
        {6, 6, 6, false},   {4, 6, 51, false}, {6, 4.9f, 80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.m1) + " " + ::testing::PrintToString(c.m2) + " " +
                     ::testing::PrintToString(c.m3));
        Covers level;
        Covers::put(level.m1, c.m1);
        Covers::put(level.m2, c.m2);
        Covers::put(level.m3, c.m3);
        level.stage.frames(1);
        EXPECT_EQ(level.logic->uncovered(), c.shows);
        EXPECT_EQ(level.shown(), c.shows);
    }
}

TEST(Level198, OnceShownTheButtonStaysAndItsPressWins) {
    Covers level;
    Covers::put(level.m1, 6);
    Covers::put(level.m2, 6);
    Covers::put(level.m3, 60);
    level.stage.frames(1);
    // The third thing is back on the spot, so the condition no longer holds, yet the button must
    // not be hidden again.
    Covers::put(level.m3, 0);
    level.stage.frames(1);
    EXPECT_TRUE(level.shown());
    EXPECT_FALSE(level.stage.congratulated());
    level.logic->Check();
    EXPECT_TRUE(level.stage.congratulated());
    EXPECT_TRUE(level.stage.nextOpen());
}

TEST(Level198, WhateverTheFingerGrabsFollowsIt) {
    Covers level;
    // The lamp is added after the script and is not one of its fields, so it can be dragged only
    // because the finger takes what it hits. Box still names it after the release, while isMoving
    // is false again.
    eng::GameObject* lamp = level.stage.thing("Lamp", {-2, 2}, 0.3f);
    level.stage.dragSmoothly({-2, 2}, {2, -3});
    EXPECT_EQ(level.logic->Box.get(), lamp);
    EXPECT_NEAR(DragLevelStage::at(*lamp).x, 2, 1e-4f);
    EXPECT_NEAR(DragLevelStage::at(*lamp).y, -3, 1e-4f);
    EXPECT_FALSE(level.logic->isMoving);
}

} // namespace
} // namespace game
