#include "game/levels/chapter1/Level74.h"

#include "LevelStage.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// A 100 x 100 basket with its front as first child, and an egg with a block of ice over
// it (a child the size of the egg, its Dragger off and held in place), as the scene has.
class FrozenEgg : public LevelStage<Level74> {
protected:
    FrozenEgg() {
        basket = freePiece("Basket", {-300, -400});
        front = scene.world.createObject("Front", &basket->transform(), true);
        egg = freePiece("Egg", {300, -400});
        eng::GameObject* block = scene.world.createObject("Ice", &egg->transform(), true);
        iceImage = block->addComponent<eng::Image>();
        iceImage->SetAlpha(0.7f);
        ice = block->addComponent<Dragger>();
        ice->incMoveOnDragEnd = false;
        ice->restrictLeft = ice->restrictRight = ice->restrictUp = ice->restrictDown = true;
        ice->setEnabled(false);
        ice->OnDragEvents.add(&level->gameObject(), "Level74", "RubbingIce");
        level->eggRect = &rectOf(*egg);
        level->basketRect = &rectOf(*basket);
        level->ice = ice;
        level->iceImg = iceImage;
    }
    // Rubs the ice in a straight line, `step` screen pixels a frame, for `frames` frames.
    void rub(float step, int frames) {
        const eng::Vec2 from = onScreen(anchoredOf(egg));
        device().press(from);
        scene.frames(1);
        for (int i = 1; i <= frames; ++i) {
            device().moveTo(from + eng::Vec2{step * static_cast<float>(i), 0});
            scene.frames(1);
        }
        device().release();
        scene.frames(1);
    }
    void holdAboveTheBasket() {
        moveTo(*egg, {-300, -100});
        scene.frames(1);
    }

    Dragger *basket = nullptr, *egg = nullptr, *ice = nullptr;
    eng::GameObject* front = nullptr;
    eng::Image* iceImage = nullptr;
};

struct HoldCase {
    const char* name;
    eng::Vec2 offset;  // of the egg from the basket, in canvas units
    bool freesTheIce;
};

const HoldCase kHolds[] = {
    {"StraightAbove", {0, 250}, true},
    {"TwentyAsideJustOverTwoHundredUp", {20, 201}, true},
    {"FifteenToTheLeftAndHigh", {-15, 500}, true},
    {"TwentyOneAside", {21, 250}, false},
    {"ExactlyTwoHundredUp", {0, 200}, false},
    {"LyingOnTheBasket", {0, 30}, false},
    {"BelowIt", {0, -250}, false},
};

class HoldTheEgg : public FrozenEgg, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTheEgg, OnlyStraightAndHighAboveTheBasketFreesTheIceAndHoldsTheEggAndBasket) {
    const HoldCase& c = GetParam();
    play();
    scene.frames(2);
    EXPECT_FALSE(ice->enabled());
    moveTo(*egg, eng::Vec2{-300, -400} + c.offset);
    scene.frames(1);
    EXPECT_EQ(ice->enabled(), c.freesTheIce);
    EXPECT_EQ(egg->enabled(), !c.freesTheIce);
    EXPECT_EQ(basket->enabled(), !c.freesTheIce);
}

INSTANTIATE_TEST_SUITE_P(Level74, HoldTheEgg, ::testing::ValuesIn(kHolds),
                         [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(FrozenEgg, CarriedOverTheBasketTheEggStopsFollowingTheFinger) {
    play();
    dragBy(egg, {-600, 250});  // ends 250 above the basket, straight over it
    const eng::Vec2 held = anchoredOf(egg);
    EXPECT_EQ(held, (eng::Vec2{-300, -150}));
    dragBy(egg, {300, -200});
    dragBy(basket, {200, 0});
    EXPECT_EQ(anchoredOf(egg), held);
    EXPECT_EQ(anchoredOf(basket), (eng::Vec2{-300, -400}));
}

TEST_F(FrozenEgg, RubbingTheIceBeforeItIsFreeOnlyCarriesTheEgg) {
    play();
    rub(6, 40);
    EXPECT_FLOAT_EQ(iceImage->color.a, 0.7f);
    EXPECT_FLOAT_EQ(level->rubbingTime, 2);
    EXPECT_NE(anchoredOf(egg), (eng::Vec2{300, -400}));
}

TEST_F(FrozenEgg, SlowRubbingNeverMeltsTheIce) {
    play();
    holdAboveTheBasket();
    // The finger sets off (the first drag event sees the whole way past the drag
    // threshold), then rubs on at a drag speed of 2 for five seconds.
    const eng::Vec2 from = onScreen(anchoredOf(egg));
    device().press(from);
    scene.frames(1);
    device().moveTo(from + eng::Vec2{12, 0});
    scene.frames(1);
    const float timeLeft = level->rubbingTime;
    const float alpha = iceImage->color.a;
    for (int i = 1; i <= 300; ++i) {
        device().moveTo(from + eng::Vec2{12 + 2.f * static_cast<float>(i), 0});
        scene.frames(1);
    }
    device().release();
    scene.frames(1);
    EXPECT_FLOAT_EQ(level->rubbingTime, timeLeft);
    EXPECT_FLOAT_EQ(iceImage->color.a, alpha);
    scene.seconds(4);
    EXPECT_FALSE(won());
}

TEST_F(FrozenEgg, QuickRubbingForTwoSecondsInAllDropsTheEggIntoTheBasketAndWinsThreeSecondsLater) {
    play();
    holdAboveTheBasket();
    rub(3, 63);  // a second of quick rubbing (past the drag threshold): the ice fades, the egg stays
    EXPECT_NEAR(level->rubbingTime, 1, 0.02f);
    EXPECT_NEAR(iceImage->color.a, 0.7f - 0.3f, 0.02f);
    EXPECT_EQ(anchoredOf(egg), (eng::Vec2{-300, -100}));
    rub(-4, 20);
    scene.seconds(2);  // a pause in the rubbing melts nothing
    EXPECT_GT(level->rubbingTime, 0);
    rub(3, 50);
    EXPECT_FALSE(ice->enabled());
    EXPECT_EQ(front->transform().parent(), basket->transform().parent()) << "the front goes over the egg";
    EXPECT_GT(front->transform().siblingIndex(), egg->transform().siblingIndex());
    scene.seconds(1);
    EXPECT_NEAR(rectOf(*egg).position().y, rectOf(*basket).position().y, 1) << "the egg has fallen in";
    EXPECT_FALSE(won());
    scene.seconds(2.1f);
    EXPECT_TRUE(won());
    EXPECT_FALSE(failed());
}

} // namespace
} // namespace game::testing
