/*
 * Checks the places where a line may break, given as byte offsets that each mark the end of a
 * piece. A helper cuts the text at those offsets, so the expected results can be written as
 * readable pieces instead of numbers. A second test passes in empty and broken UTF-8 text and
 * checks only that the offsets stay usable.
 */
#include "engine/render/SimpleLineBreaks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace eng;

namespace {

// The last offset has to be the text's size, since anything after it would be missing from the
// pieces. For "a  b" the offsets 3 and 4 give "a  " and "b".
std::vector<std::string> piecesBetweenBreaks(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end : SimpleLineBreaks::opportunities(text)) {
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

struct BreakCase {
    const char* name;
    const char* text;
    std::vector<std::string> pieces;  // what lies between the places a line may break
};

TEST(SimpleLineBreaksTest, LinesBreakBetweenWordsAndWideCharactersButNotBeforeClosingMarks) {
    const BreakCase cases[] = {
        {"Japanese full stop and comma", "はい。いいえ、だめ！", {"は", "い。", "い", "い", "え、", "だ", "め！"}},
        {"Japanese corner brackets", "「答え」です。", {"「答", "え」", "で", "す。"}},
        {"Japanese long vowel and small kana stay", "コーヒーとチョコ", {"コー", "ヒー", "と", "チョ", "コ"}},
        {"Chinese punctuation and brackets", "你好，世界！（答案）", {"你", "好，", "世", "界！", "（答", "案）"}},
        {"Korean syllables", "정답", {"정", "답"}},
        {"English sentence", "Tap the red apple.", {"Tap ", "the ", "red ", "apple."}},
        {"brackets in English", "Watch (30 s) now!", {"Watch ", "(30 ", "s) ", "now!"}},
        {"several spaces stay with the word before", "a  b", {"a  ", "b"}},
        {"hyphenated word", "well-known", {"well-", "known"}},
        {"German compound", "Donaudampfschifffahrt ist lang", {"Donaudampfschifffahrt ", "ist ", "lang"}},
        {"Spanish opening marks", "¿Qué? ¡Sí!", {"¿Qué? ", "¡Sí!"}},
        {"accents as combining marks", "cafe\xCC\x81 ok", {"cafe\xCC\x81 ", "ok"}},
        {"Arabic words", "بعض الشهور", {"بعض ", "الشهور"}},
        {"flags stay whole", "Go 🇫🇷🇩🇪", {"Go ", "🇫🇷", "🇩🇪"}},
        {"an emoji family stays whole", "👨‍👩‍👧ok", {"👨‍👩‍👧", "ok"}},
        {"emoji with a skin tone", "👍🏽👍", {"👍🏽", "👍"}},
        {"a new line ends the line", "one\ntwo", {"one\n", "two"}},
        {"one character", "a", {"a"}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(piecesBetweenBreaks(c.text), c.pieces);
    }
}

TEST(SimpleLineBreaksTest, EmptyAndMalformedTextsGiveValidOffsets) {
    EXPECT_TRUE(SimpleLineBreaks::opportunities("").empty());
    // E3 81 is a three-byte character cut short and FF is never valid in UTF-8, so these seven
    // bytes are damaged both in the middle and at the end.
    const std::string broken = "ab\xE3\x81 c\xFF";
    auto starts = SimpleLineBreaks::opportunities(broken);
    // Stops the test on an empty list, because back() on it would be undefined.
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back(), broken.size());
    EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end()));
    for (std::size_t at : starts) EXPECT_LE(at, broken.size());
}

} // namespace
