/*
 * Checks how a level turns the height of a dragged bar into its expected answer, 10 inside an open
 * band and 20 elsewhere. The fixture hands the bar's rect to the level before play(), and a frame
 * must run after each move or change of band before the answer is read.
 */
#include "game/levels/chapter1/Level71.h"

#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A bar the finger drags, judged every frame against the class's own band (10 to 20).
class BarBand : public LevelStage<Level71> {
protected:
    BarBand() {
        bar = freePiece("Bar", {0, -300});
        level->bar = &rectOf(*bar);
        play();
    }
    Dragger* bar = nullptr;
};

TEST_F(BarBand, TheAnswerIsTenOnlyStrictlyInsideTheBand) {
    const struct {
        float y;
        int answer;
    } cases[] = {{-300, 20}, {9.9f, 20}, {10, 20}, {10.5f, 10}, {15, 10}, {19.9f, 10}, {20, 20}, {25, 20}};
    for (const auto& c : cases) {
        moveTo(*bar, {0, c.y});
        scene.frames(1);
        EXPECT_EQ(level->correctAnswer, c.answer) << c.y;
    }
}

TEST_F(BarBand, TheAnswerFollowsTheBarAsItIsDraggedAndGoesThroughTheHudCheck) {
    // The bar starts at -300, outside this band, so submitting 10 fails. The drag of 500 lifts it
    // to 200, inside.
    level->minY = 100;
    level->maxY = 300;
    scene.frames(1);
    scene.hud->inputField->setText("10");
    scene.manager->OnSubmitAnswer();
    EXPECT_TRUE(failed()) << "the bar starts outside the band";
    scene.hud->failPanel->setActive(false);
    dragBy(bar, {0, 500});
    scene.frames(1);
    scene.hud->inputField->setText("10");
    scene.manager->OnSubmitAnswer();
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
