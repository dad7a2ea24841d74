/*
 * Tests when a frame is made, kept and removed, and when its out-of-health panel shows. One
 * GameManage survives the scene changes and supplies each level with a new frame, while the health
 * lives outside the frame and carries over. The tests move between scenes with FrameStage::enter
 * and fetch the frame again after each move, since a pointer from the scene before may no longer
 * be valid.
 */
#include "engine/data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManage.h"
#include "game/flow/PlaceholderPuzzle.h"
#include "tests/game/flow/FrameStage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::FrameStage;

// Looks the puzzle up on every call, as each scene load brings a new one. It throws when there is
// none, which fails the test instead of handing on a null reference.
PlaceholderPuzzle& puzzle(FrameStage& stage) {
    auto* p = stage.world.findObjectOfType<PlaceholderPuzzle>();
    if (!p) throw std::runtime_error("the level scene has no puzzle");
    return *p;
}

TEST(FrameKeeping, EveryLevelSceneGetsAFreshFrameFromTheOneKeeperOfTheRun) {
    FrameStage stage;
    stage.enter("1");
    ASSERT_NE(stage.frame(), nullptr) << "the frame appears within a frame";
    GameManage* keeper = GameManage::instance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->gameObject().isPersistent());
    EXPECT_FALSE(stage.frame()->gameObject().isPersistent());
    // 3 is the fixture's right answer. It puts the congratulations up, so the next scenes can show
    // that their frame did not inherit them.
    puzzle(stage).Answer(3);
    ASSERT_TRUE(FrameStage::shown(stage.frame()->congrats));

    // Going back to "1" checks that a level seen before also starts fresh.
    for (const char* next : {"2", "1"}) {
        stage.enter(next);
        EXPECT_EQ(GameManage::instance(), keeper) << next;
        EXPECT_EQ(stage.world.findObjectsOfType<GameManage>(true).size(), 1u) << "the scene's own keeper went";
        ASSERT_NE(stage.frame(), nullptr) << next;
        EXPECT_EQ(stage.framesInWorld(), 1u) << next;
        EXPECT_FALSE(FrameStage::shown(stage.frame()->congrats)) << "each scene starts from the template";
        EXPECT_FALSE(stage.frame()->button->interactable()) << next;
    }
}

TEST(FrameKeeping, TheSceneNamedMenuNeverKeepsAFrame) {
    FrameStage stage;
    stage.enter("5");
    // The extra frames give the keeper time to make a frame here, so finding none means that it
    // held back.
    stage.enter("Menu", 3);
    EXPECT_EQ(stage.frame(), nullptr) << "none is made there";

    // One that turns up there anyway is taken away within the frame.
    ASSERT_NE(eng::SceneLoader::instantiate(stage.world, "chapter2/Frame"), nullptr);
    // The instance is there before a frame runs, so its absence afterwards is a real removal.
    ASSERT_NE(stage.frame(), nullptr);
    stage.frames(1);
    EXPECT_EQ(stage.frame(), nullptr);
    EXPECT_EQ(stage.framesInWorld(), 0u);

    stage.enter("6");
    EXPECT_NE(stage.frame(), nullptr) << "the keeper lives on and frames the next level";
}

TEST(FrameKeeping, FiveWrongTriesEmptyTheHealthAndTheOutOfHealthPanelCoversTheLevel) {
    FrameStage stage;
    stage.enter("1");
    for (int wrong = 1; wrong <= 5; ++wrong) {
        // 1 is a wrong answer and costs one health: after the third try 2 is left. The panel
        // replaces the level's background only at the fifth, when the health reaches 0.
        puzzle(stage).Answer(1);
        EXPECT_EQ(stage.health().Health, 5 - wrong);
        stage.frames(1);
        EXPECT_EQ(FrameStage::shown(stage.frame()->over), wrong == 5) << "after wrong try " << wrong;
        EXPECT_EQ(FrameStage::shown(stage.frame()->bg), wrong < 5) << "after wrong try " << wrong;
    }

    puzzle(stage).Answer(1);
    EXPECT_EQ(stage.health().Health, 0) << "a sixth failure leaves nothing to lose";
}

TEST(FrameKeeping, ALevelEnteredWithoutHealthShowsTheOutOfHealthPanelAtOnce) {
    FrameStage stage;
    stage.enter("1");
    // No frame runs between losing the health and the next load, so the panel must come from the
    // new frame reading a health of 0.
    stage.health().ChangeHealth(-5);
    stage.enter("37");
    EXPECT_TRUE(FrameStage::shown(stage.frame()->over)) << "in the first frame of the scene";
    EXPECT_FALSE(FrameStage::shown(stage.frame()->bg));

    // Health is 1 again, yet the panel stays: regaining health does not close it within the same
    // scene.
    stage.frame()->AddHealth();
    stage.frames(2);
    EXPECT_TRUE(FrameStage::shown(stage.frame()->over)) << "only a fresh scene hides it again";
    stage.enter("37");
    EXPECT_FALSE(FrameStage::shown(stage.frame()->over));
    EXPECT_TRUE(FrameStage::shown(stage.frame()->bg));
}

TEST(FrameKeeping, TheFirstSceneOfTheListNeverShowsTheOutOfHealthPanel) {
    FrameStage stage;
    stage.enter("1");
    stage.health().ChangeHealth(-5);
    // Splash has build index 0. Health is 0 here too, so the hidden panel comes from the exception
    // for that scene, and MainMenu at index 1 shows it again.
    stage.enter("Splash", 3);
    ASSERT_NE(stage.frame(), nullptr) << "the keeper frames the first scene too";
    EXPECT_FALSE(stage.frame()->over->activeSelf());
    stage.enter("MainMenu", 3);
    EXPECT_TRUE(stage.frame()->over->activeSelf()) << "every other scene follows the rule, drawn or not";
}

} // namespace
} // namespace game
