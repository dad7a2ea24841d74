/*
 * Checks the level label, which is made of a word in the player's language and a padded number one
 * above the level index. The word and the number are also tested on their own. A language without
 * a word yields no label at all instead of an English one, so the caller has to decide what to
 * show then.
 */
#include "game/localisation/LevelWord.h"
#include "tests/game/localisation/LanguageTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game {
namespace {

using eng::Language;

struct LevelLabelCase {
    Language language;
    int currentLevel;
    std::optional<std::string> expected;
};

// Index 41 gives 42, and index -1 gives 0, padded to "00": a negative index is neither refused nor
// clamped.
TEST(LevelWord, LabelIsTheWordFollowedByTheTwoDigitLevelNumber) {
    const LevelLabelCase cases[] = {
        {Language::English, 0, "Level01"},
        {Language::English, 4, "Level05"},
        {Language::English, 9, "Level10"},
        {Language::English, 99, "Level100"},
        {Language::English, -1, "Level00"},
        {Language::Italian, 11, "Livello12"},
        {Language::German, 0, "Niveau01"},
        {Language::French, 0, "Niveau01"},
        {Language::Dutch, 0, "Niveau01"},
        {Language::Spanish, 0, "Nivel01"},
        {Language::Portuguese, 0, "Nível01"},
        {Language::Russian, 41, "уровень42"},
        {Language::Polish, 0, "Poziom01"},
        {Language::Turkish, 0, "Seviye01"},
        {Language::Arabic, 0, "مستوى01"},
        {Language::Chinese, 0, "水平01"},
        {Language::Japanese, 6, "レベル07"},
        {Language::Korean, 0, std::nullopt},
        {Language::ChineseSimplified, 0, std::nullopt},
        {Language::Unknown, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelWord::levelLabelText(c.language, c.currentLevel), c.expected)
            << eng::languageName(c.language) << " " << c.currentLevel;
    }
}

// The two loops split the languages into those with a word and those without, so a word given to a
// language outside the game's list fails here.
TEST(LevelWord, OnlyTheGameLanguagesHaveAWord) {
    for (Language language : eng::gameLanguages) EXPECT_TRUE(LevelWord::levelWord(language)) << eng::languageName(language);
    for (Language language : testing::otherLanguages())
        EXPECT_FALSE(LevelWord::levelWord(language)) << eng::languageName(language);
}

// levelNumber() formats the number it is given; adding one is left to levelLabelText(). The minus
// sign does not count as a digit, hence "-03" for -3.
TEST(LevelWord, NumberHasAtLeastTwoDigits) {
    EXPECT_EQ(LevelWord::levelNumber(0), "00");
    EXPECT_EQ(LevelWord::levelNumber(7), "07");
    EXPECT_EQ(LevelWord::levelNumber(100), "100");
    EXPECT_EQ(LevelWord::levelNumber(-3), "-03");
    // One more than the largest 32-bit int does not fit an int, so the addition has to be done in
    // a wider type. Going back to int would overflow here.
    EXPECT_EQ(LevelWord::levelLabelText(Language::English, 2147483647), "Level2147483648");
}

} // namespace
} // namespace game
