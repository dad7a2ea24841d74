/*
 * Runs the component that fills a level's label on real objects: when the label is enabled, the
 * current level and the label's ID decide whether its text is replaced, blanked or left alone. The
 * last test reads the chapter two hints both by number and by field name.
 */
#include "game/localisation/LocalisationMaintext.h"

#include "game/localisation/Hints.h"
#include "tests/game/core/ChapterOneScene.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

struct LabelCase {
    int levelIndex;
    int id;
    const char* expected;
};

class LevelLabel : public ::testing::TestWithParam<LabelCase> {
protected:
    // The object stays inactive until the ID is set, because enabling it is what makes the
    // component write the text. The returned reference is valid as long as the fixture's world
    // keeps the object.
    eng::Text& enableLabel(int id) {
        eng::GameObject* o = scene.world.createObject("Label", nullptr, true);
        o->setActive(false);
        auto* text = o->addComponent<eng::Text>();
        // A known starting text tells a label that was left alone from one that was written empty.
        text->text = "scene text";
        o->addComponent<LocalisationMaintext>()->ID = id;
        o->setActive(true);
        return *text;
    }
    ChapterOneScene scene;
};

// The level has to be set first, since the label reads it at the moment it is enabled.
TEST_P(LevelLabel, ShowsItsLevelsTextWhenEnabled) {
    GameManager::setCurrentLevel(GetParam().levelIndex);
    EXPECT_EQ(enableLabel(GetParam().id).text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelLabel,
                         ::testing::Values(LabelCase{3, 1, "How many?"}, LabelCase{3, 2, "Tap the answer."},
                                           LabelCase{3, 3, "scene text"}, LabelCase{40, 1, ""},
                                           LabelCase{40, 2, "Which one?"}, LabelCase{11, 1, "scene text"},
                                           LabelCase{100, 1, "scene text"}));

// This test has no parameter, so GetParam() must not be called in it. Switching the label off and
// on after the language change brings the French text.
TEST_F(LevelLabel, AsksAgainAtEveryEnable) {
    GameManager::setCurrentLevel(3);
    eng::Text& label = enableLabel(1);
    scene.services().systemLanguage().set(eng::Language::French);
    label.gameObject().setActive(false);
    label.gameObject().setActive(true);
    EXPECT_EQ(label.text, "Combien ?");
}

TEST(ChapterTwoHints, EveryEntryIsLookedUpWhenCreatedAndReadableByName) {
    ChapterOneScene scene;
    auto* hints = scene.world.createObject("Frame")->addComponent<Hints>();
    EXPECT_EQ(hints->level(1), "Look up.");
    EXPECT_EQ(hints->level(100), "LevelH100");  // a key the table lacks reads as itself
    // The field route has to give the same text as level(), for a found key and for one that reads
    // as itself.
    EXPECT_EQ(hints->typeInfo()->findField("Level1")->write(*hints), "Look up.");
    EXPECT_EQ(hints->typeInfo()->findField("Level100")->write(*hints), "LevelH100");
}

} // namespace
} // namespace game::testing
