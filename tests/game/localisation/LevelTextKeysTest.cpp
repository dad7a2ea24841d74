/*
 * Checks how a level is turned into the keys of its label texts and of its hint. For a label,
 * mainTextFor() answers with a key to look up, with an empty text, or with the order to keep the
 * scene's text. Chapter one functions take an index from 0 while their hint keys count from 1; the
 * chapter two hint function takes the number itself. The lists of all keys are checked against the
 * same numbering.
 */
#include "game/localisation/LevelTextKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using Choice = MainTextChoice;

struct LabelCase {
    int levelIndex;
    int labelId;
    Choice expected;
};

// An empty text and a kept scene text are different answers: at index 40, ID 1 blanks the label,
// while ID 3 leaves it as the scene has it. The blank one still takes up an ID, so the level's
// real text belongs to ID 2.
TEST(LevelTextKeys, LabelTextByLevelAndId) {
    const LabelCase cases[] = {
        // one text: every ID gets it
        {0, 1, Choice::lookUp("Chapter1T1")},
        {0, 3, Choice::lookUp("Chapter1T1")},
        {0, 0, Choice::lookUp("Chapter1T1")},
        {12, 2, Choice::lookUp("Chapter1T21")},
        {99, 1, Choice::lookUp("Chapter1T126")},
        // several texts: by ID, other IDs keep the scene text
        {3, 1, Choice::lookUp("Chapter1T4")},
        {3, 2, Choice::lookUp("Chapter1T5")},
        {3, 3, Choice::keepSceneText()},
        {3, 0, Choice::keepSceneText()},
        {5, 3, Choice::lookUp("Chapter1T10")},
        {5, 4, Choice::keepSceneText()},
        {9, 2, Choice::lookUp("Chapter1T18")},
        {95, 2, Choice::lookUp("Chapter1T122")},
        // no text
        {11, 1, Choice::keepSceneText()},
        {44, 1, Choice::keepSceneText()},
        {92, 2, Choice::keepSceneText()},
        // the exceptions
        {38, 1, Choice::lookUp("Chapter1T453")},
        {38, 2, Choice::lookUp("Chapter1T453")},
        {39, 1, Choice::lookUp("Chapter1T54")},
        {40, 1, Choice::emptyText()},
        {40, 2, Choice::lookUp("Chapter1T56")},
        {40, 3, Choice::keepSceneText()},
        {53, 1, Choice::lookUp("Chapter1T73")},
        {85, 1, Choice::lookUp("Chapter1T113")},
        // outside the chapter (index 100 is the level that never plays)
        {100, 1, Choice::keepSceneText()},
        {-1, 1, Choice::keepSceneText()},
    };
    for (const auto& c : cases) {
        const Choice choice = LevelTextKeys::mainTextFor(c.levelIndex, c.labelId);
        EXPECT_EQ(choice, c.expected) << "index " << c.levelIndex << " ID " << c.labelId << " got key '" << choice.key << "'";
    }
}

// Key 453 stands at position 52, where 53 would be, and not at the end. The list thus follows the
// order of the levels and is not sorted by number.
TEST(LevelTextKeys, KeyNumbersRunOnThroughTheLevelsWith453InPlaceOf53) {
    std::vector<std::string> expected;
    for (int number = 1; number <= 126; ++number) expected.push_back("Chapter1T" + std::to_string(number == 53 ? 453 : number));
    EXPECT_EQ(LevelTextKeys::allMainTextKeys(), expected);
}

// The counts tie in with the keys: the first ten add up to 18, and the last text of index 9 is
// Chapter1T18.
TEST(LevelTextKeys, TextCountsPerLevel) {
    const int firstTen[] = {1, 1, 1, 2, 2, 3, 2, 2, 2, 2};
    for (int index = 0; index < 10; ++index) EXPECT_EQ(LevelTextKeys::textLabelCount(index), firstTen[index]) << index;
    EXPECT_EQ(LevelTextKeys::textLabelCount(40), 2);  // the empty first text counts as a label

    // The set holds level numbers, which are one above the index: level 12 is index 11. The loop
    // subtracts one for the call and looks up the plain number.
    const std::set<int> withoutText{12, 21, 25, 45, 71, 72, 79, 87, 88, 90, 93};
    for (int number = 1; number <= 100; ++number)
        EXPECT_EQ(LevelTextKeys::textLabelCount(number - 1) == 0, withoutText.contains(number)) << "level " << number;
    // An index past the chapter counts as a level without texts and is not an error.
    EXPECT_EQ(LevelTextKeys::textLabelCount(100), 0);
}

// Indices 53 and 85 are levels 54 and 86. They have label texts but no hint key, so a caller has
// to handle the empty optional inside the chapter as well as outside it.
TEST(LevelTextKeys, HintKeyIsTheLevelNumberExceptForLevelsWithTheirOwnHint) {
    const struct {
        int levelIndex;
        std::optional<std::string> expected;
    } cases[] = {
        {0, "Chapter1H1"},  {11, "Chapter1H12"}, {38, "Chapter1H39"}, {40, "Chapter1H41"},
        {53, std::nullopt}, {85, std::nullopt},  {99, "Chapter1H100"}, {100, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelTextKeys::hintKeyFor(c.levelIndex), c.expected) << c.levelIndex;

    // 100 levels less the two without a key give 98. The two counts below make sure that the right
    // ones are left out.
    const auto all = LevelTextKeys::allHintKeys();
    EXPECT_EQ(all.size(), 98u);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Chapter1H54"), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Chapter1H86"), 0);
}

TEST(LevelTextKeys, ChapterTwoHintEntriesAreLevelHOneToHundred) {
    EXPECT_EQ(LevelTextKeys::chapter2HintKeyFor(1), "LevelH1");
    EXPECT_EQ(LevelTextKeys::chapter2HintKeyFor(100), "LevelH100");
    EXPECT_FALSE(LevelTextKeys::chapter2HintKeyFor(0));
    EXPECT_FALSE(LevelTextKeys::chapter2HintKeyFor(101));
    // The list starts with entry 1, so position 41 holds LevelH42.
    const auto all = LevelTextKeys::allChapter2HintKeys();
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all[41], "LevelH42");
}

} // namespace
} // namespace game
