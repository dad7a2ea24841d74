#include "game/levels/chapter1/Level76.h"

#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A 300 x 200 basket below three 100 x 100 items; each drag end asks the level.
class FruitBasket : public LevelStage<Level76> {
protected:
    FruitBasket() {
        level->basket = area("Basket", {0, -300}, {300, 200});
        apple = freePiece("Apple", {-300, 300});
        carrot = freePiece("Carrot", {0, 300});
        pineApple = freePiece("PineApple", {300, 300});
        level->apple = &rectOf(*apple);
        level->carrot = &rectOf(*carrot);
        level->pineApple = &rectOf(*pineApple);
        for (Dragger* d : {apple, carrot, pineApple}) d->OnEndDragEvents.add(&level->gameObject(), "Level76", "CheckToWin");
        play();
    }
    // Screen movement that brings an item's centre to a point of the canvas.
    void dropAt(Dragger* d, eng::Vec2 anchored) { dragBy(d, onScreen(anchored) - onScreen(anchoredOf(d))); }

    Dragger *apple = nullptr, *carrot = nullptr, *pineApple = nullptr;
};

TEST_F(FruitBasket, BothFruitsInsideWinTwoSecondsLaterAndLockTheItems) {
    dropAt(apple, {-80, -300});
    scene.seconds(3);
    EXPECT_FALSE(won()) << "one fruit is not the whole basket";
    dropAt(pineApple, {80, -300});
    scene.seconds(1.9f);
    EXPECT_FALSE(won());
    scene.seconds(0.2f);
    EXPECT_TRUE(won());
    EXPECT_FALSE(apple->enabled());
    EXPECT_FALSE(carrot->enabled());
    EXPECT_FALSE(pineApple->enabled());
    EXPECT_EQ(level->triesRemaining(), 5);
}

TEST_F(FruitBasket, TheCarrotInsideFailsEvenWithBothFruitsIn) {
    // All three laid in the basket before the level looks (one end of drag sees them all).
    moveTo(*apple, {-100, -300});
    moveTo(*carrot, {0, -300});
    moveTo(*pineApple, {100, -300});
    level->CheckToWin();
    scene.seconds(3);
    EXPECT_TRUE(failed());
    EXPECT_FALSE(won());
}

TEST_F(FruitBasket, TheCarrotInsideFailsATenthOfASecondLater) {
    dropAt(carrot, {0, -300});
    EXPECT_FALSE(failed());
    scene.frames(4);
    EXPECT_FALSE(failed()) << "not before a tenth of a second";
    scene.frames(4);
    EXPECT_TRUE(failed());
    EXPECT_TRUE(level->showFailPanel);
    dropAt(apple, {-80, -300});
    dropAt(pineApple, {80, -300});
    scene.seconds(3);
    EXPECT_FALSE(won()) << "the level judges once";
}

TEST_F(FruitBasket, AFruitHalfOverTheRimDoesNotCountAndTheCarrotOutsideIsHarmless) {
    dropAt(carrot, {0, -150});  // over the top rim, two corners in
    dropAt(apple, {-80, -300});
    dropAt(pineApple, {150, -300});  // half over the right rim
    scene.seconds(3);
    EXPECT_FALSE(won());
    EXPECT_FALSE(failed());
    dropAt(pineApple, {90, -300});
    scene.seconds(2.1f);
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
