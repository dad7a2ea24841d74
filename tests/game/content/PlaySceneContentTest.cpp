/*
 * Checks the shipped play scene as data: its hundred levels, the references of its HUD, its
 * localised texts and its drag pieces. The suite loads the scene and the text table once, and the
 * tests only read them, so they do not depend on each other's order. A level whose question is a
 * bare sum is taken as a placeholder. That choice decides whether a level is checked for
 * translated texts and a hint, or for accepting its own sum.
 */
#include "engine/anim/TweenAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"
#include "engine/core/World.h"
#include "engine/data/SceneList.h"
#include "engine/data/SceneLoader.h"
#include "engine/services/Language.h"
#include "engine/services/LocalisationTable.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/UiManager.h"
#include "game/localisation/LevelTextKeys.h"
#include "game/localisation/LocalisationMaintext.h"
#include "game/toolkit/Dragger.h"
#include "game/toolkit/Dropper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace game {
namespace {

namespace fs = std::filesystem;

// The shipped chapter-1 play scene, loaded as the game loads it, without running it.
class PlayScene : public ::testing::Test {
protected:
    // The template directory and the scene list must be in place before loadSceneNow, which finds
    // the scene by its name in that list. The template directory and the log echo are settings of
    // the whole process, which TearDownTestSuite puts back.
    static void SetUpTestSuite() {
        eng::Log::setEchoToStderr(false);
        content = eng::UserPaths::contentDir();
        eng::SceneLoader::setTemplateDir(content / "templates");
        world = new eng::World;
        // A list of one entry is enough here, so the suite does not depend on the full build list.
        world->setSceneList(eng::SceneList::fromEntries({{"GamePlay", (content / "scenes" / "GamePlay.json").string()}}));
        ASSERT_TRUE(world->loadSceneNow("GamePlay"));
        ASSERT_TRUE(texts.load(content / "localisation" / "strings.csv"));
    }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
        eng::SceneLoader::setTemplateDir({});
        eng::Log::setEchoToStderr(true);
    }

    // Throws because ASSERT_ macros work only in functions that return void. GoogleTest reports
    // the exception as a failure of the running test.
    static GameManager& manager() {
        auto* m = world->findObjectOfType<GameManager>(true);
        if (!m) throw std::runtime_error("the play scene has no GameManager");
        return *m;
    }
    // The index counts from 0: level 1 is levelAt(0).
    static Level& levelAt(int index) { return *manager()._levels.at(index); }

    // As a set, the result tells which IDs occur below the level, not how many labels carry each
    // one.
    static std::set<int> textLabelIds(const Level& level) {
        std::set<int> ids;
        for (auto* label : level.gameObject().getComponentsInChildren<LocalisationMaintext>(true)) ids.insert(label->ID);
        return ids;
    }
    // A level not built yet asks a sum in place of its puzzle.
    static bool standsIn(const Level& level) {
        // sscanf returns how many numbers it read: "12 + 30 = ?" gives 2, a text that starts with
        // a word gives 0 and an empty text gives EOF. What follows the second number does not
        // change the count, so the question of a built level must not begin with a sum.
        int a = 0, b = 0;
        return std::sscanf(level.mainAreaText.c_str(), "%d + %d = ?", &a, &b) == 2;
    }
    // A failed ASSERT leaves only this helper, so the caller goes on to its next key. An empty or
    // placeholder text is noted and the next language is still checked, while a missing one ends
    // the check of this key.
    static void expectWrittenInEveryLanguage(const std::string& key) {
        ASSERT_TRUE(texts.contains(key)) << key;
        for (const auto& code : texts.languages()) {
            const std::string* text = texts.text(key, code);
            ASSERT_NE(text, nullptr) << key << " " << code;
            EXPECT_FALSE(text->empty() || eng::LocalisationTable::isPlaceholder(*text)) << key << " " << code;
        }
    }

    static inline fs::path content;
    static inline eng::World* world = nullptr;
    static inline eng::LocalisationTable texts;
};

TEST_F(PlayScene, HoldsAHundredInactiveLevelsEachFromItsOwnFile) {
    ASSERT_EQ(manager()._levels.size(), 100u);
    for (int n = 1; n <= 100; ++n) {
        const Level& level = levelAt(n - 1);
        EXPECT_EQ(level.gameObject().name(), "Level" + std::to_string(n));
        EXPECT_FALSE(level.gameObject().activeSelf()) << n;
        char file[64];
        // The file number is padded to three digits and the object name is not: level 7 is the
        // object "Level7" and the file "Level007.json".
        std::snprintf(file, sizeof file, "levels/chapter1/Level%03d.json", n);
        EXPECT_TRUE(fs::exists(content / "templates" / file)) << file;
    }
    EXPECT_TRUE(manager().timer);
    EXPECT_TRUE(manager().chaptercomplete_Panel);
    EXPECT_FALSE(manager().chaptercomplete_Panel->activeSelf());
}

TEST_F(PlayScene, HudPanelsStartHiddenAndEveryHeartHasItsFailTween) {
    auto* hud = world->findObjectOfType<UiManager>(true);
    ASSERT_NE(hud, nullptr);
    for (auto& panel : {hud->winPanel, hud->failPanel, hud->loadingPanel, hud->hintPanel, hud->hintAdPanel}) {
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->activeSelf()) << panel->path();
    }
    ASSERT_EQ(hud->hearts.size(), 5u);
    for (auto& heart : hud->hearts) {
        ASSERT_TRUE(heart);
        EXPECT_FALSE(heart->activeSelf());
        // Checked first, because front() on an empty list is undefined behaviour. The tween is
        // looked for on the first child only, so a child added to a heart must come after it.
        ASSERT_FALSE(heart->transform().children().empty());
        auto tweens = heart->transform().children().front()->gameObject().getComponents<eng::TweenAnimation>();
        EXPECT_TRUE(std::any_of(tweens.begin(), tweens.end(), [](auto* t) { return t->id == "Fail"; }))
            << heart->path();
    }
    for (auto* label : {hud->mainAreaText.get(), hud->winText.get(), hud->LevelText.get(), hud->hintText.get(),
                        hud->hintAdText.get(), hud->TitleWinText.get(), hud->TitleFailText.get()})
        EXPECT_NE(label, nullptr);
    ASSERT_TRUE(hud->inputField);
    ASSERT_TRUE(hud->hintTextImg);
    EXPECT_GE(hud->hintTextImg->transform().children().size(), 3u);
}

// Each built level has exactly the text labels its keys ask for, and every key it asks
// for (texts and hint) is written in all thirteen languages.
TEST_F(PlayScene, BuiltLevelsHaveTheirTextsAndHintsInEveryLanguage) {
    int built = 0;
    for (int index = 0; index < 100; ++index) {
        if (standsIn(levelAt(index))) continue;
        ++built;
        SCOPED_TRACE("level " + std::to_string(index + 1));
        // Label IDs run from 1 without gaps. A count of 3 expects exactly {1, 2, 3}, so a missing
        // ID and an extra one both fail the comparison.
        const int count = LevelTextKeys::textLabelCount(index);
        std::set<int> expected;
        for (int id = 1; id <= count; ++id) expected.insert(id);
        EXPECT_EQ(textLabelIds(levelAt(index)), expected);
        for (int id : expected) {
            MainTextChoice choice = LevelTextKeys::mainTextFor(index, id);
            if (choice.kind == MainTextChoice::Kind::EmptyText) continue;  // a label the level leaves empty
            // Any kind other than a look-up ends the whole test here, before its key is used.
            ASSERT_EQ(choice.kind, MainTextChoice::Kind::LookUp);
            expectWrittenInEveryLanguage(choice.key);
        }
        if (auto hint = LevelTextKeys::hintKeyFor(index)) expectWrittenInEveryLanguage(*hint);
        else EXPECT_FALSE(levelAt(index).hintText.empty()) << "a level that keeps its own hint writes it in the scene";
    }
    // Guards the loop above: if standsIn took every level for a placeholder, nothing would be
    // checked and the test would still pass.
    EXPECT_GE(built, 10) << "the first ten levels are built";
}

// A placeholder asks "a + b = ?" and takes exactly that sum.
TEST_F(PlayScene, PlaceholderLevelsAskASumTheyAccept) {
    // Starts at index 10, which is level 11, so the first ten levels are not looked at here.
    for (int index = 10; index < 100; ++index) {
        const Level& level = levelAt(index);
        if (!standsIn(level)) continue;
        int a = 0, b = 0;
        // standsIn has just read the same text, so both numbers are set: "12 + 30 = ?" needs the
        // answer 42.
        std::sscanf(level.mainAreaText.c_str(), "%d + %d = ?", &a, &b);
        EXPECT_EQ(level.correctAnswer, a + b) << index + 1;
        EXPECT_TRUE(textLabelIds(level).empty()) << index + 1;
        EXPECT_FALSE(level.hintText.empty());
    }
}

// The numbers are level numbers, hence n - 1. The lists are first checked to be filled, since the
// loops below would pass on empty ones, and then to be of equal length, one place for each piece.
TEST_F(PlayScene, DragLevelsListTheirPiecesAndPlaces) {
    for (int n : {3, 8, 10}) {
        const Level& level = levelAt(n - 1);
        ASSERT_FALSE(level._draggers.empty()) << n;
        ASSERT_EQ(level._draggers.size(), level._droppers.size()) << n;
        for (auto& piece : level._draggers) EXPECT_TRUE(piece) << n;
        for (auto& place : level._droppers) EXPECT_TRUE(place) << n;
    }
}

} // namespace
} // namespace game
