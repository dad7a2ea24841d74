/*
 * Slides a window along its rail and then closes up the level with a direct call to Close. The
 * drag changes only x, stops at both ends and sets isClosed near the left one. Close wins two
 * seconds later whatever the window's state; isClosed only decides whether the objects appear,
 * three of them at once and Obj1 with the win.
 */
#include "DragLevelStage.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/levels/chapter2/Logic146.h"

#include <array>

namespace game {
namespace {

using testing::DragLevelStage;

struct SlidingWindow {
    SlidingWindow() {
        window = stage.thing("Window", {0.9f, Logic146::kRailY}, 0);
        // The box reaches from 0.4 to 1.4 in x at the start, so the tests' press at 0.9 lands on
        // it.
        window->addComponent<eng::BoxCollider2D>()->setSize({1.0f, 1.0f});
        for (int i = 0; i < 4; ++i) {
            objects[i] = stage.thing("Obj", {-2, -2.f - i}, 0);
            objects[i]->setActive(false);
        }
        logic = stage.script<Logic146>([&](Logic146& l) {
            l.Window = window;
            l.Obj1 = objects[0];
            l.Obj2 = objects[1];
            l.Obj3 = objects[2];
            l.Obj4 = objects[3];
        });
    }
    DragLevelStage stage;
    eng::GameObject* window;
    std::array<eng::GameObject*, 4> objects{};
    Logic146* logic;
};

TEST(Level146, TheWindowSlidesOnlySidewaysBetweenItsStopsAndIsShutLeftOfMinus095) {
    struct Case {
        float fingerX;
        float windowX;
        bool shut;
    };
    // The stops are at -0.97 and 0.921, so a finger at -3 or 3 leaves the window there. Between
    // -0.9 and -0.96 it turns from open to shut.
    const Case cases[] = {
        {0.5f, 0.5f, false}, {-0.9f, -0.9f, false}, {-0.96f, -0.96f, true},
        {-3, -0.97f, true},  {3, 0.921f, false},  // against the stops
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fingerX);
        SlidingWindow level;
        // The path swings from y 2 down to -3, well off the rail, so any vertical following would
        // show in the check of y.
        level.stage.drag({{0.9f, Logic146::kRailY}, {0, 2}, {c.fingerX, -3}});
        const eng::Vec3 at = level.window->transform().position();
        EXPECT_NEAR(at.x, c.windowX, 1e-4f);
        EXPECT_NEAR(at.y, Logic146::kRailY, 1e-4f) << "it keeps to its rail";
        EXPECT_EQ(level.logic->isClosed, c.shut);
    }
}

TEST(Level146, CloseAlwaysWinsTwoSecondsLaterAndTheWindowDecidesWhatShows) {
    for (bool shut : {false, true}) {
        SCOPED_TRACE(shut ? "slid shut" : "left open");
        SlidingWindow level;
        if (shut) level.stage.dragSmoothly({0.9f, Logic146::kRailY}, {-2, Logic146::kRailY});
        level.logic->Close();
        // Starts at 1 because Obj1 comes later; i + 1 in the message gives the number in the
        // field's name.
        for (int i = 1; i < 4; ++i) EXPECT_EQ(level.objects[i]->activeSelf(), !shut) << i + 1;
        EXPECT_FALSE(level.objects[0]->activeSelf());
        level.stage.seconds(1.9f);
        EXPECT_FALSE(level.stage.congratulated());
        level.stage.seconds(0.2f);
        EXPECT_TRUE(level.stage.congratulated());
        EXPECT_EQ(level.objects[0]->activeSelf(), !shut);
        EXPECT_EQ(level.stage.health->Health, 5);
    }
}

} // namespace
} // namespace game
