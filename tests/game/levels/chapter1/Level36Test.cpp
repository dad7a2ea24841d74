#include "game/levels/chapter1/Level36.h"

#include "engine/anim/TweenAnimation.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A lid to drop onto its place (which reports the lid on) and to take off again (which
// reports it off); the pouring is called by the test as the scene's button would.
class LidThenPour : public LevelStage<Level36> {
protected:
    LidThenPour() {
        lid = freePiece("Lid", {-300, 0});
        lid->OnDragBeginEvents.add(&level->gameObject(), "Level36", "LidIsCovered", false);
        top = place("Top", {300, 0});
        top->OnDropEvents.add(&level->gameObject(), "Level36", "LidIsCovered", true);
        level->finalLiquid = element("Liquid", {0, -300})->addComponent<eng::TweenAnimation>();
        level->finalLiquid->kind = eng::TweenKind::Fade;
        level->finalLiquid->to = eng::TweenValue::of(0.f);
        level->finalLiquid->autoPlay = false;
        play();
    }
    Dragger* lid = nullptr;
    Dropper* top = nullptr;
};

TEST_F(LidThenPour, PouringWithoutTheLidFails) {
    level->CheckToWin();
    EXPECT_TRUE(failed());
    EXPECT_FALSE(level->finalLiquid->isPlaying());
}

TEST_F(LidThenPour, PouringWithTheLidOnPlaysTheLiquidAndWinsThreeSecondsLater) {
    dragOnto(lid, top);
    level->CheckToWin();
    EXPECT_TRUE(level->finalLiquid->isPlaying());
    scene.seconds(2.9f);
    EXPECT_FALSE(won());
    scene.seconds(0.2f);
    EXPECT_TRUE(won());
    EXPECT_FALSE(failed());
}

TEST_F(LidThenPour, ALidTakenOffAgainIsNoLid) {
    dragOnto(lid, top);
    dragBy(lid, {0, 300});
    level->CheckToWin();
    EXPECT_TRUE(failed());
}

} // namespace
} // namespace game::testing
