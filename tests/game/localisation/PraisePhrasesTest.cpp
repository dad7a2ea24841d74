/*
 * Checks the praise phrases, which four of the game's languages have, and the random pick among
 * them. The lists are compared at chosen positions, the pick by counting many draws from a seeded
 * generator. A language without phrases gives an empty list and an empty pick.
 */
#include "game/localisation/PraisePhrases.h"
#include "tests/game/localisation/LanguageTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>

namespace game {
namespace {

using eng::Language;

TEST(PraisePhrases, OnlyFourLanguagesHaveNinePhrases) {
    for (Language language : {Language::English, Language::Spanish, Language::Russian, Language::Portuguese})
        EXPECT_EQ(PraisePhrases::praisePhrases(language).size(), 9u) << eng::languageName(language);
    for (Language language : {Language::French, Language::German, Language::Italian, Language::Dutch,
                              Language::Polish, Language::Turkish, Language::Arabic, Language::Chinese,
                              Language::Japanese})
        EXPECT_TRUE(PraisePhrases::praisePhrases(language).empty()) << eng::languageName(language);
    for (Language language : testing::otherLanguages())
        EXPECT_TRUE(PraisePhrases::praisePhrases(language).empty()) << eng::languageName(language);
}

// Mistakes and repeats in the lists are part of what is pinned: the Russian list holds one phrase
// twice and a Spanish one at position 6. Removing the repeat would also change how often that
// phrase is drawn.
TEST(PraisePhrases, ListsKeepTheirStoredOrderAndSlips) {
    const auto english = PraisePhrases::praisePhrases(Language::English);
    EXPECT_EQ(english.front(), "Good!");
    EXPECT_EQ(english.back(), "You're genious!");
    const auto russian = PraisePhrases::praisePhrases(Language::Russian);
    EXPECT_EQ(std::count(russian.begin(), russian.end(), "Отлично!"), 2);
    EXPECT_EQ(russian[6], "Lo tienes!");
    EXPECT_EQ(PraisePhrases::praisePhrases(Language::Spanish)[0], "buena!");
    EXPECT_EQ(PraisePhrases::praisePhrases(Language::Portuguese)[3], "Perfeita");
}

// The fixed seed makes the counts the same on each run. The language must have phrases, because
// value() throws on an empty pick.
std::map<std::string_view, int> drawMany(Language language, int draws) {
    eng::Random random(20261222u);
    std::map<std::string_view, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[PraisePhrases::pickPraisePhrase(language, random).value()];
    return counts;
}

// Each of the nine entries is expected 9000 / 9 = 1000 times. The spread of such a count is about
// 30, so a margin of 150 leaves room for chance but not for a skewed pick.
TEST(PraisePhrases, PickDrawsEveryEntryEquallyOften) {
    constexpr int draws = 9000;
    const auto english = drawMany(Language::English, draws);
    ASSERT_EQ(english.size(), 9u);
    for (const auto& [phrase, count] : english) EXPECT_NEAR(count, draws / 9, 150) << phrase;

    // The phrase listed twice comes up twice as often.
    const auto russian = drawMany(Language::Russian, draws);
    // Nine entries give eight map keys, because the repeated phrase is counted under one key.
    ASSERT_EQ(russian.size(), 8u);
    EXPECT_NEAR(russian.at("Отлично!"), 2 * draws / 9, 200);
    EXPECT_NEAR(russian.at("Хорошо!"), draws / 9, 150);
}

// Both generators start from the same seed, so an equal next number shows that the empty picks
// drew nothing. A draw made before the check for an empty list would shift all later random
// results.
TEST(PraisePhrases, LanguageWithoutPhrasesPicksNothingAndLeavesTheGeneratorAlone) {
    eng::Random random(7u), twin(7u);
    EXPECT_FALSE(PraisePhrases::pickPraisePhrase(Language::French, random));
    EXPECT_FALSE(PraisePhrases::pickPraisePhrase(Language::Korean, random));
    EXPECT_EQ(random.range(0, 1000000), twin.range(0, 1000000));
}

} // namespace
} // namespace game
