/*
 * Checks two English-only texts that depend on a number, the lives label and the hint ad message,
 * at and beyond the ends of their ranges.
 */
#include "game/localisation/FixedEnglishTexts.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The cap works at the top only: 9 reads as 5, while 0 and -1 are printed as they come.
TEST(FixedEnglishTexts, LivesLabelShowsTheHealthUpToFive) {
    const struct {
        int health;
        const char* expected;
    } cases[] = {
        {5, "You have 5 lives."}, {9, "You have 5 lives."}, {4, "You have 4 lives."},
        {3, "You have 3 lives."}, {0, "You have 0 lives."}, {-1, "You have -1 lives."},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedEnglishTexts::livesText(c.health), c.expected) << c.health;
}

TEST(FixedEnglishTexts, HintAdMessageForEachChoiceAndNoneForOthers) {
    EXPECT_EQ(FixedEnglishTexts::hintAdMessage(0), "No ads available.");
    EXPECT_EQ(FixedEnglishTexts::hintAdMessage(1), "Watch FULL ad to get your reward.");
    EXPECT_EQ(FixedEnglishTexts::hintAdMessage(2), "Well Done\nYou got 3 hints.");
    // A choice outside 0 to 2 gives an empty result, not an empty string, so a caller has to test
    // it before use.
    EXPECT_FALSE(FixedEnglishTexts::hintAdMessage(3));
    EXPECT_FALSE(FixedEnglishTexts::hintAdMessage(-1));
}

} // namespace
} // namespace game
