/*
 * Checks the shipped chapter-2 content instead of the small fixtures: FrameStage::content() loads
 * the real level scenes and frame template. One test walks through the level scenes and checks
 * their keeper, health holder and puzzle; the others enter chosen scenes, look at the frame's
 * starting state, press its buttons by path and probe it for touches. They guard the object names,
 * paths and button calls in the scene data, which the compiler cannot check.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/EventList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/flow/GameManage.h"
#include "game/flow/LevelChange.h"
#include "game/flow/Manager.h"
#include "game/flow/PlaceholderPuzzle.h"
#include "game/levels/chapter2/KeypadLogic.h"
#include "game/toolkit/MatchStickBehaviour.h"
#include "game/localisation/Hints.h"
#include "tests/game/flow/FrameStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::FrameStage;

// The values the answer buttons of the scene's placeholder puzzle give.
std::vector<int> answerValues(const eng::World& world) {
    // Duplicates are kept on purpose, since the caller compares this count with the number of
    // distinct values.
    std::vector<int> values;
    for (auto* button : world.findObjectsOfType<eng::Button>(true))
        for (const eng::EventCall& call : button->onClick.calls())
            if (call.component == "PlaceholderPuzzle" && call.operation == "Answer")
                values.push_back(std::get<int>(call.argument));
    return values;
}

// A level script that lives on the thing it moves (a torch, a gift) rather than on the
// scene's "Level" object.
bool carriesALevelScript(const eng::World& world) {
    // rfind with position 0 matches only at the start of the name, so this is a prefix test: a
    // type called LogicTorch would count, KeypadLogic would not. Behaviours without type
    // information are passed over.
    for (auto* behaviour : world.findObjectsOfType<eng::Behaviour>(true))
        if (behaviour->typeInfo() && behaviour->typeInfo()->name().rfind("Logic", 0) == 0) return true;
    return false;
}

TEST(ChapterTwoScenes, EachHoldsTheFrameKeeperTheHealthHolderAndAPuzzleWithOneRightAnswer) {
    auto stage = FrameStage::content();
    for (int label = 1; label <= BackgroundBehaviour::kLevelCount; ++label) {
        // Each scene is loaded without running a frame, so the checks see its content before any
        // play. A scene that fails to load ends the whole test at that label.
        ASSERT_TRUE(stage->world.loadSceneNow(std::to_string(label))) << label;
        auto* keeper = stage->world.findObjectOfType<GameManage>(true);
        ASSERT_NE(keeper, nullptr) << label;
        // The keeper and the manager name their templates by path, so a wrong path in one scene
        // would leave that level without its frame or its health.
        EXPECT_EQ(keeper->CanvasBackground, "chapter2/CanvasBackground") << label;
        auto* manager = stage->world.findObjectOfType<Manager>(true);
        ASSERT_NE(manager, nullptr) << label;
        EXPECT_EQ(manager->HealthManager, "chapter2/HealthManager") << label;

        auto* puzzle = stage->world.findObjectOfType<PlaceholderPuzzle>(true);
        // A level without the placeholder has no answer buttons of this kind to count, so it has
        // to show one of the other puzzle forms and then skips the answer checks.
        if (!puzzle) {
            // A level with its puzzle built: a keypad, matchsticks or a script on the
            // scene's "Level" object (tests/game/chapter2/).
            eng::GameObject* script = stage->world.find("Level");
            EXPECT_TRUE(stage->world.findObjectOfType<KeypadLogic>(true) ||
                        stage->world.findObjectOfType<MatchStickBehaviour>(true) ||
                        (script && !script->components().empty()) || carriesALevelScript(stage->world))
                << label;
            continue;
        }
        const std::vector<int> values = answerValues(stage->world);
        EXPECT_EQ(values.size(), 3u) << label;
        // Three different values with exactly one equal to rightAnswer. Values 1, 3, 3 would give
        // a set of 2 against a list of 3 and fail here.
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size()) << label << ": different answers";
        EXPECT_EQ(std::count(values.begin(), values.end(), puzzle->rightAnswer), 1) << label;
    }
}

TEST(ChapterTwoFrame, StartsInTheStateTheLevelScriptsExpect) {
    // The first and last level and one in between, each in a run of its own, so nothing carries
    // over from the label before.
    for (int label : {1, 37, 100}) {
        auto stage = FrameStage::content();
        stage->enter(std::to_string(label), 2);
        const BackgroundBehaviour* frame = stage->frame();
        ASSERT_NE(frame, nullptr) << label;
        // The loop goes over pointers to the frame's references. Each is checked for being set
        // before it is used, so a missing link in the template is reported as a failure and does
        // not crash the test.
        for (const auto* hidden : {&frame->LevelChangeImage, &frame->congrats, &frame->HintPanel, &frame->over}) {
            ASSERT_TRUE(*hidden) << label;
            EXPECT_FALSE((*hidden)->activeSelf()) << label << ": " << (*hidden)->path();
        }
        ASSERT_TRUE(frame->bg);
        EXPECT_TRUE(frame->bg->activeInHierarchy()) << label;
        ASSERT_TRUE(frame->button);
        // The next button starts locked; a level that left it usable could be skipped without an
        // answer.
        EXPECT_FALSE(frame->button->interactable()) << label;
        EXPECT_TRUE(frame->button->gameObject().transform().parent()->gameObject().getComponentInParent<LevelChange>())
            << "the next button sits on the overlay";
        ASSERT_EQ(frame->HealthToggle.size(), 5u);
        for (auto& heart : frame->HealthToggle) {
            ASSERT_TRUE(heart);
            EXPECT_TRUE(heart->isOn());
            EXPECT_TRUE(heart->gameObject().activeInHierarchy());
        }
        ASSERT_TRUE(frame->error);
        EXPECT_EQ(frame->error->clip().name, "error");
        EXPECT_FALSE(frame->error->isPlaying()) << "it waits for a wrong answer";
        ASSERT_TRUE(frame->HintsText && frame->HintsImage && frame->HintRef);
        // The text is checked against the hint component and against the localisation entry, so
        // both the level number and the key built from it, such as LevelH37, have to agree.
        EXPECT_EQ(frame->HintsText->text, frame->HintRef->level(label));
        EXPECT_EQ(frame->HintsText->text, stage->services().localisation().lookup("LevelH" + std::to_string(label)));
        EXPECT_TRUE(frame->getComponent<eng::Canvas>()->enabled());
    }
}

// Presses the button at that path of the frame, as a click does.
void press(FrameStage& stage, const std::string& path) {
    // The path is relative to the frame's own transform, so renaming or moving a button in the
    // template breaks it. A failed ASSERT here leaves only this helper; the calling test goes on.
    eng::Transform* found = stage.frame()->transform().find(path);
    ASSERT_NE(found, nullptr) << path;
    auto* button = found->gameObject().getComponent<eng::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
}

TEST(ChapterTwoFrame, TheOutOfHealthPanelsButtonsLeaveTheScene) {
    auto stage = FrameStage::content();
    stage->enter("20", 2);
    // Takes the health from 5 to 0, which brings up the panel on the next frame.
    stage->health().ChangeHealth(-5);
    stage->frames(1);
    ASSERT_TRUE(stage->frame()->over->activeSelf());

    press(*stage, "over/Card/AddHealth");
    // AddHealth gives one heart and loads the level again. The scene name stays "20", so the
    // hidden panel is what shows the reload.
    stage->frames(2);
    EXPECT_EQ(stage->health().Health, 1);
    EXPECT_EQ(stage->world.activeSceneName(), "20");
    EXPECT_FALSE(stage->frame()->over->activeSelf()) << "the level was loaded again";

    // Back to 0, so Retry reloads the level without health and the panel must return by itself.
    stage->health().ChangeHealth(-1);
    stage->frames(1);
    press(*stage, "over/Card/Retry");
    stage->frames(2);
    EXPECT_TRUE(stage->frame()->over->activeSelf()) << "without health the fresh level is covered at once";
    press(*stage, "over/Card/Home");
    // Leaving for the main menu takes a second, so 1.1 seconds are enough to see it done.
    stage->seconds(1.1f);
    EXPECT_EQ(stage->world.activeSceneName(), "MainMenu");
}

TEST(ChapterTwoFrame, SwitchedOffOutsideTheLevelsItDrawsNothingAndTakesNoTouch) {
    auto stage = FrameStage::content();
    stage->enter("1", 2);
    const eng::Vec2 topBar{540, 1835};
    // Shows first that the point hits something in a level; otherwise the empty result in the menu
    // would prove nothing.
    ASSERT_FALSE(eng::Graphic::raycastAll(stage->world, topBar).empty()) << "the level's top bar takes touches";
    stage->enter("MainMenu", 2);
    ASSERT_NE(stage->frame(), nullptr);
    EXPECT_TRUE(eng::Graphic::raycastAll(stage->world, topBar).empty());
    // The menu scene here is a plain one, so an empty list means that the kept frame is not drawn
    // either.
    EXPECT_TRUE(eng::Canvas::rootCanvasesInDrawOrder(stage->world).empty());
}

} // namespace
} // namespace game
