#pragma once
#include "engine/core/Vector.h"
#include "engine/render/TextRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One line after layout: its runs in drawing order (left to right) and its width.
struct TextLine {
    std::string text;             // logical order
    std::vector<TextRun> runs;    // left-to-right drawing order
    std::vector<int> runWidths;   // pixels, same order
    int width = 0;
    bool rightToLeft = false;
};

struct LaidOutText {
    int pixelSize = 0;
    int lineHeight = 0;  // distance between baselines
    int ascent = 0;      // of the main font: top of a line to its baseline
    std::vector<TextLine> lines;
    bool wordsCut = false;  // a word longer than its line was cut between characters

    int width() const;
    int height() const { return lineHeight * int(lines.size()); }
};

// Breaks text into lines: at "\n" always, and, with a width limit, where the Unicode
// line-breaking rules allow (a word longer than the line is cut between characters).
// Sizes are pixels (a font size is pixels per em). `language` is the code of the
// text's language (empty when not known); it sets the direction of paragraphs the
// text cannot decide (see BidiOrder::isRightToLeft).
class TextLayout {
public:
    static LaidOutText layout(std::string_view text, int pixelSize, float maxWidth, float lineSpacing = 1,
                              std::string_view language = {});
    // The largest size in [minSize, maxSize] whose lines fit the box (wrapping when
    // `wrap`) without cutting a word in two. Text never shrinks below minSize: when
    // nothing fits, it is laid out at minSize, wrapped at the box's width.
    static LaidOutText bestFit(std::string_view text, int minSize, int maxSize, Vec2 box, bool wrap,
                               float lineSpacing = 1, std::string_view language = {});
    static bool fits(const LaidOutText& laid, Vec2 box);

    // Shaped advance width of one run at `pixelSize`.
    static int measure(const TextRun& run, int pixelSize);
    static int measure(std::string_view text, int pixelSize, bool japaneseHan);
    // One line of a paragraph, its runs in drawing order.
    static TextLine makeLine(std::string_view text, int pixelSize, bool japaneseHan, bool rightToLeftParagraph);

private:
    // The largest size that fits, else minSize.
    static LaidOutText largestFitting(std::string_view text, int minSize, int maxSize, Vec2 box, bool wrap,
                                      float lineSpacing, std::string_view language);
};

} // namespace eng
