/*
 * Checks a test that runs each frame and wakes a button once a loose picture lies one picture
 * width from a fixed one at the same height, within a tolerance. The LineUp fixture hands both
 * pictures to the level and leaves the tolerance to each test. A test sets it, calls play(), moves
 * the loose picture and lets a frame pass before it reads the button.
 */
#include "game/levels/chapter1/Level31.h"

#include "engine/ui/Button.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A 100-wide picture with a button at the centre, and a loose picture to lay beside it.
class LineUp : public LevelStage<Level31> {
protected:
    LineUp() {
        loose = freePiece("Loose", {-300, -300});
        eng::RectTransform* fixed = area("Fixed", {0, 0});
        button = fixed->gameObject().addComponent<eng::Button>();
        level->image1 = &rectOf(*loose);
        level->image2 = fixed;
    }
    bool awake() const { return button->interactable(); }

    Dragger* loose = nullptr;
    eng::Button* button = nullptr;
};

struct SpotCase {
    const char* what;
    eng::Vec2 at;
    bool linesUp;
};

TEST_F(LineUp, TheButtonWakesOnlyWhileThePictureIsOneWidthAwayAtTheSameHeight) {
    level->tolerance = 2;
    play();
    // The row that lines up has to come last, since a success ends the testing and leaves the
    // button awake. An offset equal to the tolerance is too much: -102 is 2 off the width of 100
    // and fails, while -101.5 is 1.5 off and passes.
    const SpotCase cases[] = {
        {"far away", {-300, -300}, false},
        {"on top of it", {0, 0}, false},
        {"2 off to the left", {-102, 0}, false},
        {"2 too high", {-100, 2}, false},
        {"1.5 off to the left", {-101.5f, 0}, true},
    };
    for (const SpotCase& c : cases) {
        moveTo(*loose, c.at);
        scene.frames(1);
        EXPECT_EQ(awake(), c.linesUp) << c.what;
    }
}

TEST_F(LineUp, OnceLinedUpThePicturesStayAndTheButtonStaysAwake) {
    level->tolerance = 40;
    play();
    dragBy(loose, {170, 330});  // to (-130, 30): 30 off in width and height
    scene.frames(1);
    ASSERT_TRUE(awake());
    EXPECT_FALSE(loose->enabled());
    moveTo(*loose, {-300, -300});
    scene.frames(1);
    EXPECT_TRUE(awake()) << "the test has stopped";
    EXPECT_FALSE(won()) << "the button leads to the win, not the line-up";
}

TEST_F(LineUp, AFailedLevelStopsTesting) {
    level->tolerance = 40;
    play();
    scene.frames(1);
    ASSERT_FALSE(awake());
    level->LevelFail();
    // Exactly one width to the right, where the button would wake if the frames still tested it.
    moveTo(*loose, {100, 0});
    scene.frames(1);
    EXPECT_FALSE(awake());
    // Called directly, the check passes and disables the dragger, so the failure has ended only
    // the testing by frames.
    level->PerformCheck();
    EXPECT_FALSE(loose->enabled()) << "the check on demand still judges the pictures";
}

} // namespace
} // namespace game::testing
