/*
 * Drives LevelChange through a FrameStage: one test calls its operations by name from level 37 and
 * compares the stored resume point, the events sent and the scene loaded, and the others press the
 * frame's next button at the chapter's end and on an unsolved level. An operation stores and sends
 * at once but only requests the scene, so the stage must run frames before the active scene is
 * checked.
 */
#include "engine/core/EventList.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/flow/LevelChange.h"
#include "game/flow/PlaceholderPuzzle.h"
#include "tests/game/flow/FrameStage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::FrameStage;

struct SentEvent {
    std::string name, key;
    int value;
};

struct NavigationCase {
    const char* operation;
    std::optional<int> stored;  // "Game2playnowlevel"
    int loadedIndex;
    std::vector<SentEvent> events;
};

// An empty result means the key was not written, which a plain getInt with a default could not
// tell apart from a stored default.
std::optional<int> storedResumePoint() {
    if (!eng::Preferences::hasKey(LevelChange::kResumeKey)) return std::nullopt;
    return eng::Preferences::getInt(LevelChange::kResumeKey, -1);
}

// Level label 37 is the scene at build index 38.
TEST(LevelChangeNavigation, WorksOnTheBuildIndexOfTheSceneBeingLeft) {
    // Level labels run one behind build indices. Leaving label 37 at index 38, "Next" stores 38,
    // reports 37 completed and 38 started, and loads index 39. The leading space in the value keys
    // is part of the key and has to match exactly.
    const NavigationCase cases[] = {
        {"Next", 38, 39,
         {{"Chapter2 Level 37 Completed", " Chapter2 Level Completed", 37},
          {"Chapter2 Level 38 started", " Chapter2 Level started", 38}}},
        {"Nexxt", 38, 39, {}},
        {"Retry", 38, 38, {{"Chapter2 Level 37 Restart", " Chapter2 Level Restart", 37}}},
        {"lastlevel", 38, 1, {}},
        {"Menu", std::nullopt, 0, {}},
    };
    for (const NavigationCase& c : cases) {
        // The "Menu" row expects no resume point although earlier rows stored one, so it depends
        // on a new stage starting without the key.
        FrameStage stage;
        stage.enter("37");
        ASSERT_EQ(stage.world.activeSceneIndex(), 38);
        ASSERT_TRUE(eng::EventList::call(*stage.frame()->LevelChangeImage, "LevelChange", c.operation, {}));
        EXPECT_EQ(storedResumePoint(), c.stored) << c.operation;
        EXPECT_TRUE(stage.world.sceneLoadPending()) << c.operation;

        // The sizes have to agree before the loop, which indexes both lists by the same i.
        ASSERT_EQ(stage.events.size(), c.events.size()) << c.operation;
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(stage.events[i].name, c.events[i].name) << c.operation;
            ASSERT_EQ(stage.events[i].values.size(), 1u) << c.operation;
            ASSERT_TRUE(stage.events[i].values.contains(c.events[i].key)) << c.operation << ": " << c.events[i].key;
            EXPECT_EQ(std::get<int>(stage.events[i].values.at(c.events[i].key)), c.events[i].value) << c.operation;
        }
        stage.frames(1);
        EXPECT_EQ(stage.world.activeSceneIndex(), c.loadedIndex) << c.operation;
    }
}

void solve(FrameStage& stage) { stage.world.findObjectOfType<PlaceholderPuzzle>()->Answer(3); }

TEST(LevelChangeNavigation, TheNextButtonOfTheLastLevelLeavesTheChapter) {
    FrameStage stage;
    stage.enter("99");
    solve(stage);
    stage.frame()->button->Press();
    stage.frames(2);
    EXPECT_EQ(stage.world.activeSceneName(), "100");
    ASSERT_NE(stage.frame(), nullptr);
    // Label 99 sits at index 100, so 100 is stored on leaving it; leaving label 100 below stores
    // 101 in the same way.
    EXPECT_EQ(storedResumePoint(), 100);

    solve(stage);
    stage.frame()->button->Press();
    stage.frames(1);
    EXPECT_EQ(stage.world.activeSceneName(), "MainMenu");
    EXPECT_EQ(storedResumePoint(), 101) << "the main menu starts the chapter over from there";
    EXPECT_EQ(stage.eventNames().back(), "Chapter2 Level 100 started") << "leaving the last level sends nothing";
}

TEST(LevelChangeNavigation, TheNextButtonWaitsForTheSolvedLevel) {
    FrameStage stage;
    stage.enter("12");
    stage.frame()->button->Press();
    stage.frames(1);
    EXPECT_EQ(stage.world.activeSceneName(), "12");
    EXPECT_FALSE(storedResumePoint());
}

} // namespace
} // namespace game
