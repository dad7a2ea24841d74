/*
 * Checks a level that counts drops and reacts to the second one with an animation and a delayed
 * win. In the TwoDrops fixture each of three places calls CheckToWin when a piece lands, and the
 * level is started at the end of the constructor. The tests drop pieces and move the clock to
 * either side of the delay.
 */
#include "game/levels/chapter1/Level35.h"

#include "engine/anim/TweenAnimation.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Three pieces and three places, each place counting its drop.
class TwoDrops : public LevelStage<Level35> {
protected:
    TwoDrops() {
        for (int i = 0; i < 3; ++i) {
            const float x = -300.f + 300.f * static_cast<float>(i);
            pieces[i] = freePiece("Piece" + std::to_string(i), {x, 300});
            places[i] = place("Place" + std::to_string(i), {x, -300});
            places[i]->OnDropEvents.add(&level->gameObject(), "Level35", "CheckToWin");
        }
        level->scale = element("Grow", {0, 0})->addComponent<eng::TweenAnimation>();
        level->scale->kind = eng::TweenKind::Scale;
        level->scale->to = eng::TweenValue::of(2.f);
        // Kept from starting by itself, so isPlaying() tells whether the level played it.
        level->scale->autoPlay = false;
        play();
    }
    Dragger* pieces[3] = {};
    Dropper* places[3] = {};
};

TEST_F(TwoDrops, TheSecondDropPlaysTheAnimationAndWinsAfterTheDelay) {
    dragOnto(pieces[0], places[0]);
    // Longer than the three-second delay, so a win begun by the first drop would show.
    scene.seconds(4);
    EXPECT_FALSE(level->scale->isPlaying()) << "the first drop shows nothing";
    EXPECT_FALSE(won());
    dragOnto(pieces[1], places[1]);
    EXPECT_TRUE(level->scale->isPlaying());
    scene.seconds(2.9f);
    EXPECT_FALSE(won());
    // It lands 2.9 seconds into the wait; if it began the wait again, the win would not be there
    // 0.2 seconds later.
    dragOnto(pieces[2], places[2]);  // a third drop changes nothing
    scene.seconds(0.2f);
    EXPECT_TRUE(won());
    // Long enough for a second wait to run out, so a win reported twice would be counted.
    scene.seconds(4);
    EXPECT_EQ(levelEvents("Completed"), 1);
}

TEST_F(TwoDrops, TheSceneMaySetTheDelay) {
    // The fixture has already called play(), so the level has to read the delay when the second
    // drop comes and not at its start.
    level->winDelay = 0.5f;
    dragOnto(pieces[0], places[0]);
    dragOnto(pieces[1], places[1]);
    scene.seconds(0.6f);
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
