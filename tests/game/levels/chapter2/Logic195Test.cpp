/*
 * Tests a level in which three texts must be brought into a tight row, with 75 in the middle, to
 * make a button appear. ThreeTexts places them apart with the button hidden; the tests then either
 * set positions directly, to probe the geometry, or drag as a player would. The row only shows the
 * button, while Answer is what wins.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic195.h"

namespace game {
namespace {

using testing::DragLevelStage;

struct ThreeTexts {
    ThreeTexts() {
        t98 = stage.thing("Text", {-2, 2});
        t41 = stage.thing("Text", {2, 2});
        t75 = stage.thing("Text", {0, -2});
        button = stage.thing("Button", {0, 0}, 0);
        // The button starts hidden, so finding it active later proves that the script has shown
        // it.
        button->setActive(false);
        logic = stage.script<Logic195>([&](Logic195& l) {
            l.text98 = t98;
            l.text41 = t41;
            l.text75 = t75;
            l.Button = button;
        });
    }
    static void put(eng::GameObject* o, eng::Vec2 at) { o->transform().setPosition({at.x, at.y, 0}); }

    DragLevelStage stage;
    eng::GameObject *t98, *t41, *t75, *button;
    Logic195* logic;
};

TEST(Level195, TheButtonShowsWhen75LiesBetweenTheOthersInATightRow) {
    struct Case {
        const char* what;
        eng::Vec2 a98, b75, c41;
        bool shows;
    };
    // The positions are given in the order 98, 75, 41. A good row has neighbours 0.55 apart and
    // its ends 1.1 apart. Neighbours at 0.65 are too far, and ends 0.9 apart are too close. The
    // slight bend has about 0.56 and 1.1 and passes; the sharp one has neighbours at about 0.53,
    // but its ends are only 0.8 apart.
    const Case cases[] = {
        {"a row, 75 in the middle", {-0.55f, 0}, {0, 0}, {0.55f, 0}, true},
        {"the same the other way round", {0.55f, 0}, {0, 0}, {-0.55f, 0}, true},
        {"a column", {0, 0.55f}, {0, 0}, {0, -0.55f}, true},
        {"a slight bend", {-0.55f, 0}, {0, 0.1f}, {0.55f, 0}, true},
        {"75 at one end", {-0.55f, 0}, {0.55f, 0}, {0, 0}, false},
        {"too far apart", {-0.65f, 0}, {0, 0}, {0.65f, 0}, false},
        {"the outer two too close", {-0.45f, 0}, {0, 0}, {0.45f, 0}, false},
        {"a sharp bend", {-0.4f, 0}, {0, 0.35f}, {0.4f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeTexts level;
        ThreeTexts::put(level.t98, c.a98);
        ThreeTexts::put(level.t75, c.b75);
        ThreeTexts::put(level.t41, c.c41);
        level.stage.frames(1);
        EXPECT_EQ(level.logic->inARow(), c.shows);
        EXPECT_EQ(level.button->activeSelf(), c.shows);
        if (c.shows) {
            // The button is put at the mean of the three positions: for the slight bend that is
            // {0, 0.033}, a third of the 0.1 by which 75 sticks out.
            const eng::Vec2 middle = (c.a98 + c.b75 + c.c41) * (1.f / 3);
            EXPECT_NEAR(DragLevelStage::at(*level.button).x, middle.x, 1e-4f);
            EXPECT_NEAR(DragLevelStage::at(*level.button).y, middle.y, 1e-4f);
        }
    }
}

TEST(Level195, TextsDraggedIntoTheRowShowTheButtonAndItStaysWhenTheyPartAgain) {
    ThreeTexts level;
    level.stage.dragSmoothly({-2, 2}, {-0.55f, 0});
    level.stage.dragSmoothly({2, 2}, {0.55f, 0});
    // Two texts are in place, but 75 is still down at {0, -2}, so there is no row yet.
    EXPECT_FALSE(level.button->activeSelf());
    level.stage.dragSmoothly({0, -2}, {0, 0.02f});
    EXPECT_TRUE(level.button->activeSelf());
    level.stage.dragSmoothly({0, 0.02f}, {0, -2});
    EXPECT_TRUE(level.button->activeSelf());
    EXPECT_FALSE(level.stage.congratulated()) << "only the button wins";
}

TEST(Level195, TheAnswerHidesTheTextsAndTheButtonAndWinsAndThenNothingMoves) {
    ThreeTexts level;
    // Answer is called without any row having been made; it does not ask for one.
    level.logic->Answer();
    EXPECT_TRUE(level.stage.congratulated());
    EXPECT_TRUE(level.stage.nextOpen());
    for (auto* o : {level.t98, level.t41, level.t75, level.button}) EXPECT_FALSE(o->activeSelf());

    // The text is switched on again so that the finger could find it. That it stays at y -2 shows
    // that the solved level no longer drags.
    level.t75->setActive(true);
    level.stage.dragSmoothly({0, -2}, {1, 1});
    EXPECT_NEAR(DragLevelStage::at(*level.t75).y, -2, 1e-4f);
}

} // namespace
} // namespace game
