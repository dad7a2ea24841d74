/*
 * Plays level 1 with the placeholder puzzle and checks what an answer does to the surrounding
 * frame: the panels, the next button, the error sound, the vibration and the hearts. The fixture
 * enters the level once per test and keeps the puzzle pointer, which belongs to that scene; the
 * last test leaves the scene and therefore works on a puzzle of its own.
 */
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "game/flow/PlaceholderPuzzle.h"
#include "tests/game/flow/FrameStage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::FrameStage;

class PlaceholderLevel : public ::testing::Test {
protected:
    // The lookups are asserted here and not in a constructor, because a fatal gtest assertion
    // returns from its function and needs one that returns void.
    void SetUp() override {
        stage.enter("1");
        puzzle = stage.world.findObjectOfType<PlaceholderPuzzle>();
        ASSERT_NE(puzzle, nullptr);
        ASSERT_NE(stage.frame(), nullptr);
    }
    BackgroundBehaviour& frame() const { return *stage.frame(); }

    FrameStage stage;
    PlaceholderPuzzle* puzzle = nullptr;
};

TEST_F(PlaceholderLevel, TheRightAnswerGivesTheSuccessSignalAndEndsTheLevel) {
    puzzle->Answer(3);
    EXPECT_TRUE(FrameStage::shown(frame().LevelChangeImage));
    EXPECT_TRUE(frame().button->interactable());
    EXPECT_TRUE(FrameStage::shown(frame().congrats));
    EXPECT_FALSE(FrameStage::shown(frame().bg));

    // 1 is a wrong answer, so on an open level it would cost a heart; 5 hearts and a silent error
    // sound show that it was ignored.
    puzzle->Answer(1);
    EXPECT_EQ(stage.health().Health, 5) << "a solved level takes no more answers";
    EXPECT_FALSE(frame().error->isPlaying());
}

TEST_F(PlaceholderLevel, AWrongAnswerGivesTheFailureSignal) {
    // The vibration count belongs to the device and not to the stage, so the test compares the
    // difference and not a total.
    const int vibrations = eng::Device::vibrationCount();
    puzzle->Answer(2);
    EXPECT_EQ(stage.health().Health, 4);
    EXPECT_TRUE(FrameStage::shown(frame().LevelChangeImage));
    EXPECT_FALSE(frame().button->interactable()) << "only retry and menu lead on";
    EXPECT_FALSE(FrameStage::shown(frame().congrats));
    EXPECT_TRUE(FrameStage::shown(frame().bg));
    EXPECT_TRUE(frame().error->isPlaying());
    EXPECT_EQ(eng::Device::vibrationCount(), vibrations + 1);
}

TEST_F(PlaceholderLevel, AnAnswerWithoutAFrameChangesNothing) {
    stage.enter("Menu");
    ASSERT_EQ(stage.frame(), nullptr);
    auto* stray = stage.world.createObject("Stray")->addComponent<PlaceholderPuzzle>();
    stray->rightAnswer = 3;
    stray->Answer(1);
    EXPECT_EQ(stage.health().Health, 5);
}

} // namespace
} // namespace game
