/*
 * Plays a level with two conditions that must hold together: six apples in the basket and a number
 * turned by more than 175 degrees. Orchard lays out the scene, pickApples and swipe act as the
 * finger, and the tests then read the script's counter and rot. The win comes only after the
 * finger is lifted, so swipe can also leave it down.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic170.h"

#include <vector>

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kBasket{1, -2};
constexpr eng::Vec2 kNumber{-2, -2};

// Six apples in a row at the top, a basket below and a number beside it.
struct Orchard {
    // The apples hang under one parent, which the script gets as a whole, and carry the tag
    // "Player"; the number has a tag of its own. Both tags are set before the script is added.
    Orchard() {
        apples = stage.world.createObject("Apples");
        for (int i = 0; i < 6; ++i) stage.thing("Apple", tree(i), 0.3f, apples)->setTag("Player");
        basket = stage.thing("Basket", kBasket, 0);
        number = stage.thing("Number", kNumber, 0.5f);
        number->setTag("Number");
        logic = stage.script<Logic170>([&](Logic170& l) {
            l.Parent = apples;
            l.Basket = basket;
            l.text = number;
        });
    }
    static eng::Vec2 tree(int i) { return {-2.5f + i * 1.f, 2}; }
    void pickApples(int n) {
        // The apples are dropped 0.3 apart around the basket, from x 0.4 for the first to x 1.9
        // for the sixth, so that a later drag can pick out one of them.
        for (int i = 0; i < n; ++i) stage.dragSmoothly(tree(i), kBasket + eng::Vec2{0.3f * (i - 2), 0});
    }
    // A sideways swipe that starts on the number, in pixels.
    void swipe(float pixels, bool lift = true) {
        stage.press(kNumber);
        // A hundred pixels make one world unit: a swipe of 200 goes 2 units to the right in ten
        // moves of 0.2 each.
        for (int i = 1; i <= 10; ++i) stage.moveTo(kNumber + eng::Vec2{pixels / 100 * i / 10, 0});
        if (lift) stage.release();
    }
    float turn() const { return number->transform().localEulerAngles().z; }

    DragLevelStage stage;
    eng::GameObject *apples, *basket, *number;
    Logic170* logic;
};

TEST(Level170, SixApplesInTheBasketAndTheNumberTurnedPast175DegreesWin) {
    struct Case {
        int apples;
        float swipe;
        bool wins;
    };
    // One pixel turns the number by one degree, within 0 and 180: 176 wins, 175 does not, 200
    // stops at 180 and -60 leaves it at 0.
    const Case cases[] = {
        {6, 200, true},  {6, 176, true},   {6, 175, false},  // turned 175 degrees or less
        {5, 200, false}, {0, 200, false},                    // too few apples
        {6, 0, false},   {6, -60, false},                    // not turned; a swipe left stays at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.apples) + " apples, swipe " + ::testing::PrintToString(c.swipe));
        Orchard level;
        level.pickApples(c.apples);
        level.stage.frames(1);
        EXPECT_EQ(level.logic->counter, c.apples);
        level.swipe(c.swipe);
        level.stage.frames(2);
        EXPECT_EQ(level.stage.congratulated(), c.wins);
        EXPECT_NEAR(level.logic->rot, c.swipe < 0 ? 0 : std::min(c.swipe, 180.f), 0.5f);
    }
}

TEST(Level170, TheFingerOnTheScreenHoldsTheWinBack) {
    Orchard level;
    level.pickApples(6);
    // The finger stays down after the swipe, so both conditions are met for ten frames without a
    // win; the release is all that was lacking.
    level.swipe(200, false);
    level.stage.frames(10);
    EXPECT_NEAR(level.turn(), 180, 0.5f);
    EXPECT_FALSE(level.stage.congratulated());
    level.stage.release();
    level.stage.frames(1);
    EXPECT_TRUE(level.stage.congratulated());
    EXPECT_TRUE(level.stage.nextOpen());
}

TEST(Level170, AnAppleTakenOutOfTheBasketCountsNoMore) {
    Orchard level;
    level.pickApples(6);
    // 0.6 right of the basket's middle lies the fifth apple, as 0.3 * (4 - 2) = 0.6. Taking it
    // away must bring the counter from 6 down to 5.
    level.stage.dragSmoothly(kBasket + eng::Vec2{0.6f, 0}, {2, 1.5f});
    level.stage.frames(1);
    EXPECT_EQ(level.logic->counter, 5);
}

TEST(Level170, TheFingerKeepsTheAppleItHoldsWhenItPassesOverAnother) {
    Orchard level;
    const auto& apples = level.apples->transform().children();
    // From the first apple along the row, over the five others, to the basket.
    level.stage.drag({Orchard::tree(0), Orchard::tree(2), Orchard::tree(4), {3, 2}, kBasket});
    EXPECT_NEAR(DragLevelStage::at(apples[0]->gameObject()).x, kBasket.x, 1e-4f);
    // Child 0 is the apple that was dragged; the five the finger may have passed over must not
    // have moved at all.
    for (int i = 1; i < 6; ++i) EXPECT_NEAR(DragLevelStage::at(apples[i]->gameObject()).x, Orchard::tree(i).x, 1e-4f) << i;
    EXPECT_NEAR(level.turn(), 0, 1e-3f);
}

} // namespace
} // namespace game
