// The shipped chapter-2 levels of two fingers, spreads, attitudes, right-or-wrong
// answers, typed words and counters, loaded from the real content: each scene's script
// and the wiring of its buttons, and the texts of its question and hint in every
// language.
#include "engine/core/EventList.h"
#include "engine/services/Localisation.h"
#include "engine/services/LocalisationTable.h"
#include "engine/ui/Button.h"
#include "game/localisation/LocalisedText.h"
#include "tests/game/chapter2/ShippedLevel.h"
#include "tests/game/flow/FrameStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::FrameStage;
using testing::kLanguages;

// One script expected in one scene. With an empty bound list the test checks just that the script
// is there, not how any button is wired.
struct Level {
    int label;
    const char* script;
    // Operations of the script that some button of the scene calls.
    std::vector<const char*> bound;
    // The object that carries the script, where it is not the level's holder.
    const char* carrier = "Level";
};

// A label may stand in more than one row: level 55 carries both Logic172 and Logic155, each with
// its own operations, and is entered once for each row. The carrier is named where the script sits
// on an object such as Torch or Knife.
const Level kLevels[] = {
    {30, "Logic130", {}},
    {32, "Logic132", {}},
    {48, "Logic148", {}},
    {51, "Logic151", {"Button"}},
    {52, "Logic152", {}},
    {55, "Logic172", {"Check155", "Space", "Clear", "Y", "N"}},
    {55, "Logic155", {"Check"}},
    {56, "Logic156", {"Four", "Zero", "Delete", "Check"}},
    {57, "Logic157", {}, "Torch"},
    {58, "Logic158", {}},
    {62, "Logic162", {}},
    {63, "Logic163", {"Plus", "Minus", "Check"}},
    {67, "Logic167", {}},
    {68, "Logic168", {}},
    {69, "Logic169", {}},
    {71, "Logic171", {}},
    {72, "Logic172", {"Check", "E", "Clear"}},
    {73, "Logic173", {}, "Gift"},
    {74, "Logic174", {"Press"}},
    {75, "Logic175", {}},
    {76, "Logic176", {"RedButton", "GreenButton", "BlueButton", "Check"}},
    {80, "Logic180", {}, "Knife"},
    {81, "Logic181", {}, "Knife"},
    {83, "Logic183BallonSpawner", {}},
    {84, "Logic184", {}},
    {85, "Logic185", {"OnRightAnswer", "OnWrongAnswer"}},
    {88, "Logic188", {"OnRightAnswer", "OnWrongAnswer"}},
    {89, "Logic189", {"OnRight", "OnWrong", "OnNext"}},
    {93, "Logic193", {"OnRight", "OnWrong"}},
};

std::unique_ptr<FrameStage> enter(int label) { return testing::enterShippedLevel(label); }

// Counts buttons, not calls: a button that makes the same call twice adds one. A call without a
// target does not count, since pressing the button would reach nothing.
int buttonsCalling(const FrameStage& stage, const std::string& component, const std::string& operation) {
    int count = 0;
    for (auto* b : stage.world.findObjectsOfType<eng::Button>(true)) {
        const auto& calls = b->onClick.calls();
        if (std::any_of(calls.begin(), calls.end(), [&](const eng::EventCall& c) {
                return c.target && c.component == component && c.operation == operation;
            }))
            ++count;
    }
    return count;
}

bool someButtonCalls(const FrameStage& stage, const std::string& component, const std::string& operation) {
    return buttonsCalling(stage, component, operation) > 0;
}

TEST(GestureTypedAndCountedScenes, EachLevelHoldsItsScriptAndItsButtonsReachIt) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE("level " + std::to_string(level.label));
        auto stage = enter(level.label);
        eng::GameObject* holder = stage->world.find(level.carrier);
        // Scenes without an object of the carrier's name are expected to have the script on the
        // puzzle root instead.
        if (!holder) holder = stage->world.find("Canvas/Puzzle");
        ASSERT_NE(holder, nullptr);
        // The script must sit on the holder itself, and it is looked up by type name so that no
        // level class has to be included.
        EXPECT_NE(holder->componentByTypeName(level.script), nullptr);
        for (const char* op : level.bound) EXPECT_TRUE(someButtonCalls(*stage, level.script, op)) << op;
    }
}

// A right-or-wrong level has exactly one right answer among at least three.
TEST(GestureTypedAndCountedScenes, EachRightOrWrongLevelHasOneRightAnswer) {
    struct Answers {
        int label;
        const char *script, *right, *wrong;
    } const levels[] = {{85, "Logic185", "OnRightAnswer", "OnWrongAnswer"},
                        {88, "Logic188", "OnRightAnswer", "OnWrongAnswer"},
                        {89, "Logic189", "OnRight", "OnWrong"},
                        {93, "Logic193", "OnRight", "OnWrong"}};
    for (const Answers& level : levels) {
        SCOPED_TRACE("level " + std::to_string(level.label));
        auto stage = enter(level.label);
        // With exactly one right button here and at least two wrong ones below, the level offers
        // three answers or more. A second button wired to the right operation would fail this
        // line.
        EXPECT_EQ(buttonsCalling(*stage, level.script, level.right), 1);
        EXPECT_GE(buttonsCalling(*stage, level.script, level.wrong), 2);
    }
}

TEST(GestureTypedAndCountedScenes, EveryQuestionCaptionAndHintIsWrittenInAllThirteenLanguages) {
    eng::LocalisationTable table;
    // This table is loaded apart from the stages, so one load serves the whole loop over levels.
    ASSERT_TRUE(table.load(eng::Localisation::defaultFile()));
    for (const Level& level : kLevels) {
        SCOPED_TRACE("level " + std::to_string(level.label));
        auto stage = enter(level.label);
        // The hint's key is built from the label, as LevelH30 for level 30, and the scene's own
        // keys follow it. Two keys or more thus prove that the scene has at least one localised
        // text.
        std::vector<std::string> keys{"LevelH" + std::to_string(level.label)};
        for (auto* text : stage->world.findObjectsOfType<LocalisedText>(true)) keys.push_back(text->key);
        ASSERT_GE(keys.size(), 2u) << "the level has a question";
        for (const std::string& key : keys)
            for (const char* language : kLanguages) {
                const std::string* text = table.text(key, language);
                ASSERT_NE(text, nullptr) << key << " " << language;
                EXPECT_FALSE(text->empty() || eng::LocalisationTable::isPlaceholder(*text)) << key << " " << language;
                if (std::string(language) != "en") {
                    // The English text can be dereferenced without a check, because "en" comes
                    // first in kLanguages and a missing English entry has already ended the test
                    // by then. A text that rightly reads the same as the English one would fail
                    // here.
                    EXPECT_NE(*text, *table.text(key, "en")) << key << " " << language << ": not translated";
                }
            }
    }
}

// What a puzzle rests on stands the same in every language: the ages of level 74 as
// digits, the countries of level 85 as the letters on its map.
TEST(GestureTypedAndCountedScenes, TextsKeepWhatThePuzzleRestsOnInEveryLanguage) {
    eng::LocalisationTable table;
    ASSERT_TRUE(table.load(eng::Localisation::defaultFile()));
    // The parts are searched for as plain substrings, so each translation is free in its wording
    // and in where it puts them. Level 74 needs both 7 and 10 written as digits, not as words.
    struct Kept {
        const char* key;
        std::vector<std::string> parts;
    } const texts[] = {{"Chapter2Q74", {"7", "10"}}, {"Chapter2Q85a", {"A"}}, {"Chapter2Q85b", {"B"}}};
    for (const Kept& t : texts)
        for (const char* language : kLanguages) {
            const std::string* text = table.text(t.key, language);
            ASSERT_NE(text, nullptr) << t.key << " " << language;
            for (const std::string& part : t.parts)
                EXPECT_NE(text->find(part), std::string::npos) << t.key << " " << language << ": " << *text;
        }
}

} // namespace
} // namespace game
