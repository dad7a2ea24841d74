#include "engine/render/BidiOrder.h"
#include "engine/render/FontFace.h"
#include "engine/render/LineBreaks.h"
#include "engine/render/ScriptSplitter.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace render_test {
namespace {

using namespace eng;

const char* kArabic = "مرحبا بالعالم! ابحث عن الإجابة الصحيحة في الصورة.";
const char* kChinese = "你好，世界！请找到这个谜题的答案，然后点击正确的位置。";
const char* kJapanese = "こんにちは、世界！この謎の答えを見つけてください。";

struct SplitCase {
    const char* text;
    std::vector<FontFace> faces;  // drawing order
    std::vector<bool> rightToLeft;
};

TEST(ScriptSplitterTest, PicksAFontPerScriptInDrawingOrder) {
    const SplitCase cases[] = {
        {"Größe Привет", {FontFace::Sans, FontFace::Sans}, {false, false}},
        {"مرحبا", {FontFace::Arabic}, {true}},
        // Right-to-left paragraph: the later (left) word is drawn first; digits stay LTR.
        {"مرحبا 123 عالم", {FontFace::Arabic, FontFace::Sans, FontFace::Arabic}, {true, false, true}},
        {"Hi 🍎👍🏽 ok", {FontFace::Sans, FontFace::Emoji, FontFace::Sans}, {false, false, false}},
        {"你好", {FontFace::ChineseCjk}, {false}},
        {"答えを", {FontFace::JapaneseCjk}, {false}},
        {"👨‍👩‍👧", {FontFace::Emoji}, {false}},
        // Signs and quotation marks the Arabic font lacks are drawn by the main font.
        {"اجمع × و + هنا", {FontFace::Arabic, FontFace::Sans, FontFace::Arabic, FontFace::Sans, FontFace::Arabic},
         {true, true, true, true, true}},
        {"\"مرحبا\"", {FontFace::Sans, FontFace::Arabic, FontFace::Sans}, {true, true, true}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        bool rtl = BidiOrder::isRightToLeft(c.text);
        auto runs = BidiOrder::visualRuns(c.text, rtl, ScriptSplitter::hasKana(c.text));
        ASSERT_EQ(runs.size(), c.faces.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].face, c.faces[i]) << "run " << i << " '" << runs[i].text << "'";
            EXPECT_EQ(runs[i].rightToLeft, c.rightToLeft[i]) << "run " << i;
        }
    }
    auto arabic = BidiOrder::visualRuns("مرحبا 123 عالم", true, false);
    // Spaces between the directions go with the paragraph's (right-to-left) runs.
    EXPECT_EQ(arabic[0].text, " عالم");
    EXPECT_EQ(arabic[1].text, "123");
    EXPECT_EQ(arabic[2].text, "مرحبا ");
}

struct BidiCase {
    const char* name;
    const char* text;
    bool rightToLeftParagraph;
    std::vector<std::pair<std::string, bool>> runs;  // drawing order: text (logical), right to left
};

// The drawing order of mixed lines follows the bidirectional algorithm: numbers, Latin
// words and sums keep their own order inside Arabic, and neutrals (full stops,
// brackets, signs) take the direction around them.
TEST(BidiOrderTest, RunsOfMixedLinesAreDrawnInBidirectionalOrder) {
    const BidiCase cases[] = {
        {"trailing number and full stop", "بعض الشهور فيها 30 يومًا، وبعضها 31.", true,
         {{".", true}, {"31", false}, {" يومًا، وبعضها ", true}, {"30", false}, {"بعض الشهور فيها ", true}}},
        {"Latin word", "اضغط على OK للمتابعة", true, {{" للمتابعة", true}, {"OK", false}, {"اضغط على ", true}}},
        {"brackets around a number", "العدد (5) هنا", true,
         {{"هنا", true}, {") ", true}, {"5", false}, {"(", true}, {"العدد ", true}}},
        {"sum", "احسب: 2 + 3 = ?", true,
         {{" = ?", true}, {"3", false}, {" + ", true}, {"2", false}, {"احسب: ", true}}},
        {"leading number", "31 يومًا", true, {{" يومًا", true}, {"31", false}}},
        {"Arabic word inside English", "Say مرحبا (hi)", false,
         {{"Say ", false}, {"مرحبا", true}, {" (hi)", false}}},
        {"English sentence", "Tap the 3 red apples.", false, {{"Tap the 3 red apples.", false}}},
    };
    for (const BidiCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BidiOrder::isRightToLeft(c.text), c.rightToLeftParagraph);
        std::vector<std::pair<std::string, bool>> runs;
        for (const TextRun& run : BidiOrder::visualRuns(c.text, c.rightToLeftParagraph, false))
            runs.emplace_back(run.text, run.rightToLeft);
        EXPECT_EQ(runs, c.runs);
    }
}

// A line of a right-to-left paragraph is ordered as part of it even when the line
// itself starts with a number or a Latin word.
TEST(BidiOrderTest, LinesTakeTheirParagraphsDirection) {
    LaidOutText laid = TextLayout::layout("بعض الشهور فيها 30 يومًا، وبعضها 31.\nOK 31", 40, 0);
    ASSERT_EQ(laid.lines.size(), 2u);
    EXPECT_TRUE(laid.lines[0].rightToLeft);
    EXPECT_FALSE(laid.lines[1].rightToLeft);
    ASSERT_FALSE(laid.lines[0].runs.empty());
    EXPECT_EQ(laid.lines[0].runs.front().text, ".");  // the full stop stands left of the 31
    LaidOutText wrapped = TextLayout::layout("بعض الشهور فيها 30 يومًا، وبعضها 31.", 40, 260);
    ASSERT_GE(wrapped.lines.size(), 2u);
    for (const TextLine& line : wrapped.lines) EXPECT_TRUE(line.rightToLeft) << line.text;
}

struct DirectionCase {
    const char* name;
    const char* text;
    const char* language;
    bool rightToLeft;
    std::vector<std::string> runs;  // drawing order, left to right; each run's text in logical order
};

// The label's language sets the paragraph direction where the first letter would get it
// wrong: an Arabic sentence that opens with a Latin name, or a text with no letters.
// A wholly foreign text in a right-to-left label, and any text of a left-to-right
// language, keep the direction of their own first letter.
TEST(BidiOrderTest, ParagraphsOfARightToLeftLanguageReadRightToLeft) {
    const DirectionCase cases[] = {
        {"Arabic opening with a Latin name", "Google هو محرك بحث.", "ar", true, {" هو محرك بحث.", "Google"}},
        {"the same in a label of no known language", "Google هو محرك بحث.", "", false, {"Google ", "هو محرك بحث", "."}},
        {"the same in an English label", "Google هو محرك بحث.", "en", false, {"Google ", "هو محرك بحث", "."}},
        {"a sum in an Arabic label", "2 + 3 = ?", "ar", true, {" = ?", "3", " + ", "2"}},
        {"a sum in an English label", "2 + 3 = ?", "en", false, {"2 + 3 = ?"}},
        {"a foreign text in an Arabic label", "Ruszaj się...", "ar", false, {"Ruszaj się..."}},
        {"Arabic quoted in a Turkish label", "مرحبا demek merhaba", "tr", true, {"demek merhaba", "مرحبا "}},
        {"Hebrew opening with a Latin name", "iPhone של דנה", "he", true, {" של דנה", "iPhone"}},
        {"Persian with a region", "Windows یک سیستم است", "fa-IR", true, {" یک سیستم است", "Windows"}},
        {"a number and a full stop in Arabic", "31.", "ar", true, {".", "31"}},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BidiOrder::isRightToLeft(c.text, c.language), c.rightToLeft);
        LaidOutText laid = TextLayout::layout(c.text, 40, 0, 1, c.language);
        ASSERT_EQ(laid.lines.size(), 1u);
        EXPECT_EQ(laid.lines[0].rightToLeft, c.rightToLeft);
        std::vector<std::string> runs;
        for (const TextRun& run : laid.lines[0].runs) runs.push_back(run.text);
        EXPECT_EQ(runs, c.runs);
    }
    EXPECT_TRUE(BidiOrder::isRightToLeftLanguage("AR_eg"));
    EXPECT_FALSE(BidiOrder::isRightToLeftLanguage("arn"));  // Mapudungun, written left to right
}

std::vector<std::string> piecesBetweenBreaks(const std::string& text, const char* language) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end : LineBreaks::opportunities(text, language)) {
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

struct BreakCase {
    const char* name;
    const char* text;
    const char* language;
    std::vector<std::string> pieces;  // what lies between the places a line may break
};

// Closing marks and full stops stay with what they close; Chinese and Japanese break
// between characters; other languages after the spaces between words.
TEST(LineBreaksTest, LinesMayBreakWhereTheUnicodeRulesAllow) {
    const BreakCase cases[] = {
        {"Japanese full stop and comma", "はい。いいえ、だめ！", "ja", {"は", "い。", "い", "い", "え、", "だ", "め！"}},
        {"Japanese corner brackets", "「答え」です。", "ja", {"「答", "え」", "で", "す。"}},
        {"Japanese small kana and long-vowel mark", "テーブルのちょっと", "ja",
         {"テー", "ブ", "ル", "の", "ちょっ", "と"}},
        {"Chinese punctuation and brackets", "你好，世界！（答案）", "zh",
         {"你", "好，", "世", "界！", "（答", "案）"}},
        {"English sentence", "Tap the red apple.", "", {"Tap ", "the ", "red ", "apple."}},
        {"brackets in English", "Watch (30 s) now!", "", {"Watch ", "(30 ", "s) ", "now!"}},
        {"German compound", "Donaudampfschifffahrt ist lang", "", {"Donaudampfschifffahrt ", "ist ", "lang"}},
        {"flags stay whole", "Go 🇫🇷🇩🇪", "", {"Go ", "🇫🇷", "🇩🇪"}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(piecesBetweenBreaks(c.text, c.language), c.pieces);
    }
}

struct WrapCase {
    const char* name;
    const char* text;
    float widthInEm;  // of the narrowest line tried, in font sizes; wider ones up to
    float widestEm;   // this are tried too
};

// Wrapped at widths that fall everywhere in the text: every line fits, none starts with
// a closing mark or a full stop, and the lines put together give the text back (spaces
// at the breaks aside).
TEST(LineBreaksTest, WrappedLinesFitAndNeverStartWithClosingPunctuation) {
    const WrapCase cases[] = {
        {"Japanese video button", "動画を見てヒントをもらってください。", 3, 6},
        {"Japanese quotation", "「答え」は、ここです。", 2, 5},
        {"Chinese", "你好，世界！请找到这个谜题的答案（在图片里）。", 3, 6},
        {"German compound longer than the line", "Donaudampfschifffahrtsgesellschaft", 4, 7},
        {"English sentence", "Find the odd one out, then tap it.", 5, 8},
        // Sentences whose lines, shaped whole, came out a few pixels wider than their
        // words measured one by one.
        {"Portuguese sentence", "Toque nas figuras da que tem menos lados para a que tem mais.", 6, 18},
        {"French sentence", "Trouve la règle. Que faut-il à la place du point d'interrogation ?", 6, 18},
        {"Russian sentence", "Нажми на фигуры от той, у которой меньше всего сторон, до той, у которой больше всего.", 6, 18},
    };
    const int size = 40;
    for (const WrapCase& c : cases) {
        for (float em = c.widthInEm; em < c.widestEm; em += 0.25f) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(em) + " em");
            const float width = em * size;
            LaidOutText laid = TextLayout::layout(c.text, size, width);
            ASSERT_GE(laid.lines.size(), 2u);
            std::string joined;
            for (const TextLine& line : laid.lines) {
                EXPECT_LE(line.width, width) << line.text;
                for (const char* closing : {"。", "、", "，", "！", "」", "）", ")", ".", ",", "!"})
                    EXPECT_FALSE(line.text.starts_with(closing)) << line.text;
                joined += line.text;
            }
            std::string spaceless = c.text;
            std::erase(spaceless, ' ');
            std::erase(joined, ' ');
            EXPECT_EQ(joined, spaceless);
        }
    }
}

TEST(TextLayoutTest, RightToLeftArabicLineIsShapedAndStaysInsideItsRect) {
    const float width = 500;
    LaidOutText laid = TextLayout::layout(kArabic, 40, width);
    ASSERT_GE(laid.lines.size(), 2u);  // too long for one line of 500 px
    for (const TextLine& line : laid.lines) {
        EXPECT_TRUE(line.rightToLeft);
        ASSERT_FALSE(line.runs.empty());
        EXPECT_EQ(line.runs.front().face, FontFace::Arabic);
        EXPECT_GT(line.width, 0);
        EXPECT_LE(line.width, width);
    }
    // Shaping joins the letters: the shaped word is narrower than its letters apart.
    int joined = TextLayout::measure("مرحبا", 40, false);
    int apart = TextLayout::measure("م ر ح ب ا", 40, false) - 4 * TextLayout::measure(" ", 40, false);
    EXPECT_LT(joined, apart);
}

TEST(TextLayoutTest, CjkLinesBreakBetweenCharactersInsideTheRect) {
    for (const char* text : {kChinese, kJapanese}) {
        SCOPED_TRACE(text);
        LaidOutText one = TextLayout::layout(text, 40, 0);
        ASSERT_EQ(one.lines.size(), 1u);
        const float width = 400;
        LaidOutText laid = TextLayout::layout(text, 40, width);
        EXPECT_GE(laid.lines.size(), std::size_t(one.width() / width));
        std::string joined;
        for (const TextLine& line : laid.lines) {
            EXPECT_FALSE(line.runs.empty());
            EXPECT_GT(line.width, 0);
            EXPECT_LE(line.width, width);
            joined += line.text;
        }
        EXPECT_EQ(joined, text);  // nothing lost, no spaces needed to break
        // Closing punctuation never starts a line.
        for (const TextLine& line : laid.lines) {
            EXPECT_FALSE(line.text.starts_with("，"));
            EXPECT_FALSE(line.text.starts_with("、"));
        }
    }
}

TEST(TextLayoutTest, LineBreaksAndWordWrapping) {
    LaidOutText laid = TextLayout::layout("one\ntwo\n\nfour", 30, 0);
    ASSERT_EQ(laid.lines.size(), 4u);
    EXPECT_EQ(laid.lines[2].text, "");
    EXPECT_EQ(laid.height(), 4 * laid.lineHeight);

    int wordWidth = TextLayout::measure("alpha", 30, false);
    LaidOutText wrapped = TextLayout::layout("alpha beta gamma delta", 30, float(wordWidth * 2));
    EXPECT_GE(wrapped.lines.size(), 2u);
    for (auto& line : wrapped.lines) {
        EXPECT_FALSE(line.text.ends_with(" "));
        EXPECT_FALSE(line.text.starts_with(" "));
    }
    // A word longer than the line is cut between characters.
    LaidOutText cut = TextLayout::layout("Donaudampfschifffahrt", 30, float(wordWidth));
    EXPECT_GE(cut.lines.size(), 3u);
    for (auto& line : cut.lines) EXPECT_LE(line.width, wordWidth);
}

TEST(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    const std::string text = "Best fit shrinks this long sentence until it fits inside its box.";
    const Vec2 box{300, 120};
    LaidOutText fitted = TextLayout::bestFit(text, 10, 60, box, true);
    EXPECT_LT(fitted.pixelSize, 60);
    EXPECT_GT(fitted.pixelSize, 10);
    EXPECT_TRUE(TextLayout::fits(fitted, box));
    // The largest that fits: one size up does not.
    EXPECT_FALSE(TextLayout::fits(TextLayout::layout(text, fitted.pixelSize + 1, box.x), box));
    // Short text keeps the maximum; text that never fits gets the minimum.
    EXPECT_EQ(TextLayout::bestFit("Hi", 10, 60, box, true).pixelSize, 60);
    EXPECT_EQ(TextLayout::bestFit(text + text + text + text, 10, 60, {60, 20}, true).pixelSize, 10);
}

// Text that cannot fit at its minimum size stays at that size, readable: a wrapping
// label overflows its box, and a one-line label wraps at the box's width.
TEST(TextLayoutTest, BestFitNeverShrinksBelowTheMinimum) {
    const std::string text = "A label far too long for its little box";
    const Vec2 box{300, 40};
    for (bool wrap : {true, false}) {
        SCOPED_TRACE(wrap ? "wrapping" : "one line");
        LaidOutText fitted = TextLayout::bestFit(text, 40, 80, box, wrap);
        EXPECT_EQ(fitted.pixelSize, 40);
        EXPECT_GE(fitted.lines.size(), 2u);
        for (const TextLine& line : fitted.lines) EXPECT_LE(line.width, box.x) << line.text;
    }
    // A one-line label that fits keeps one line.
    EXPECT_EQ(TextLayout::bestFit("Short", 20, 80, {300, 40}, false).lines.size(), 1u);
}

// A long word in a tall box: cut in two at a large size it would fill the box, but best
// fit takes the size at which it stays whole; only at the minimum is it cut.
TEST(TextLayoutTest, BestFitKeepsWordsWhole) {
    const Vec2 box{400, 200};
    LaidOutText fitted = TextLayout::bestFit("Incorrectamente", 20, 64, box, true);
    EXPECT_FALSE(fitted.wordsCut);
    ASSERT_EQ(fitted.lines.size(), 1u);
    EXPECT_LE(fitted.lines[0].width, box.x);
    EXPECT_GT(fitted.pixelSize, 20);
    LaidOutText atMinimum = TextLayout::bestFit("Incorrectamente", 40, 64, {200, 200}, true);
    EXPECT_EQ(atMinimum.pixelSize, 40);
    EXPECT_TRUE(atMinimum.wordsCut);
}

} // namespace
} // namespace render_test
