#include "engine/render/FontFace.h"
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
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        bool rtl = ScriptSplitter::isRightToLeft(c.text);
        auto runs = ScriptSplitter::visualOrder(ScriptSplitter::split(c.text), rtl);
        ASSERT_EQ(runs.size(), c.faces.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].face, c.faces[i]) << "run " << i << " '" << runs[i].text << "'";
            EXPECT_EQ(runs[i].rightToLeft, c.rightToLeft[i]) << "run " << i;
        }
    }
    auto arabic = ScriptSplitter::visualOrder(ScriptSplitter::split("مرحبا 123 عالم"), true);
    // Spaces between the directions go with the paragraph's (right-to-left) runs.
    EXPECT_EQ(arabic[0].text, " عالم");
    EXPECT_EQ(arabic[1].text, "123");
    EXPECT_EQ(arabic[2].text, "مرحبا ");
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

} // namespace
} // namespace render_test
