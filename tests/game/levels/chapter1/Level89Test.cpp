#include "game/levels/chapter1/Level89.h"

#include "engine/anim/TweenAnimation.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A 400 x 100 text above an eraser that asks at every step of its drag.
class Eraser : public LevelStage<Level89> {
protected:
    Eraser() {
        level->textRect = area("Text", {0, 300}, {400, 100});
        level->anim = level->textRect->gameObject().addComponent<eng::TweenAnimation>();
        level->anim->kind = eng::TweenKind::Fade;
        level->anim->to = eng::TweenValue::of(0.f);
        level->anim->autoPlay = false;
        rubber = freePiece("Eraser", {0, -200});
        rubber->OnDragEvents.add(&level->gameObject(), "Level89", "EraserOnText",
                                 eng::Ref<eng::GameObject>(&rubber->gameObject()));
        play();
    }
    Dragger* rubber = nullptr;
};

TEST_F(Eraser, TheFirstTouchOfTheTextErasesItAndWinsASecondLater) {
    dragBy(rubber, {0, 390});  // its top edge stops 10 short of the text
    EXPECT_FALSE(level->anim->isPlaying()) << "the eraser is still below the text";
    dragBy(rubber, {0, 20});  // now its top corners are on the text
    EXPECT_TRUE(level->anim->isPlaying());
    scene.seconds(0.9f);
    EXPECT_FALSE(won());
    scene.seconds(0.2f);
    EXPECT_TRUE(won());
}

TEST_F(Eraser, RubbingOnOverTheTextWinsOnlyOnce) {
    // Straight into the middle of the text, then to and fro over it.
    drag(onScreen({0, -200}), {{0, 250}, {0, 500}, {60, 500}, {-60, 500}, {0, 500}});
    scene.seconds(2);
    EXPECT_TRUE(won());
    EXPECT_EQ(levelEvents("Completed"), 1);
}

} // namespace
} // namespace game::testing
