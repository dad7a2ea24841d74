#include "engine/render/TextLayout.h"

#include "engine/render/BidiOrder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LineBreaks.h"
#include "engine/render/ScriptSplitter.h"
#include "engine/render/TextShaping.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

struct Breaker {
    int pixelSize;
    float maxWidth;
    bool japanese;
    std::string_view language;
    std::vector<std::string> lines;
    std::vector<bool> rightToLeft;  // of each line's paragraph
    bool paragraphRightToLeft = false;
    bool wordsCut = false;

    // Fills each line with as many of the pieces between break opportunities as fit.
    void breakParagraph(std::string_view paragraph) {
        paragraphRightToLeft = BidiOrder::isRightToLeft(paragraph, language);
        if (maxWidth <= 0 || paragraph.empty()) {
            finishLine(std::string(paragraph));
            return;
        }
        std::string line;
        std::size_t pieceStart = 0;
        for (std::size_t pieceEnd : LineBreaks::opportunities(paragraph, japanese ? "ja" : "")) {
            std::string_view piece = paragraph.substr(pieceStart, pieceEnd - pieceStart);
            pieceStart = pieceEnd;
            // The line is measured whole: shaped together, its pieces may come out wider
            // than they measure one by one.
            std::string candidate = line + std::string(piece);
            if (!line.empty() && visibleWidth(candidate) > maxWidth) {
                finishLine(line);
                line.clear();
                candidate = std::string(piece);
            }
            if (line.empty() && visibleWidth(piece) > maxWidth) {
                breakLongPiece(piece, line);
                continue;
            }
            line = std::move(candidate);
        }
        if (!line.empty() || lines.empty()) finishLine(line);
    }

    static bool isSpace(std::string_view piece, std::size_t end) {
        return piece.substr(0, end).ends_with(' ') || piece.substr(0, end).ends_with("\u3000");
    }

    // Spaces at the end of a line may hang past the edge. The rest is measured as the
    // line will be drawn (its runs shaped whole, in their direction).
    int visibleWidth(std::string_view text) const {
        std::size_t end = text.size();
        while (end > 0 && isSpace(text, end)) end -= text[end - 1] == ' ' ? 1 : 3;
        if (end == 0) return 0;
        return TextLayout::makeLine(text.substr(0, end), pixelSize, japanese, paragraphRightToLeft).width;
    }

    // A piece wider than the line (a long compound word) is cut between characters.
    void breakLongPiece(std::string_view piece, std::string& line) {
        for (std::string_view cluster : ScriptSplitter::clusters(piece)) {
            std::string candidate = line + std::string(cluster);
            if (!line.empty() && visibleWidth(candidate) > maxWidth) {
                finishLine(line);
                wordsCut = true;
                line = std::string(cluster);
            } else {
                line = std::move(candidate);
            }
        }
    }

    void finishLine(std::string line) {
        while (isSpace(line, line.size())) line.resize(line.size() - (line.back() == ' ' ? 1 : 3));
        lines.push_back(std::move(line));
        rightToLeft.push_back(paragraphRightToLeft);
    }
};

} // namespace

int LaidOutText::width() const {
    int w = 0;
    for (auto& l : lines) w = std::max(w, l.width);
    return w;
}

int TextLayout::measure(const TextRun& run, int pixelSize) {
    if (run.text.empty()) return 0;
    TTF_Font* font = FontLibrary::instance().font(run.face, pixelSize);
    if (!font) return 0;
    TextShaping::apply(font, run);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return 0;
    if (run.face == FontFace::Emoji) return int(std::lround(w * TextShaping::emojiScale(pixelSize)));
    return w;
}

int TextLayout::measure(std::string_view text, int pixelSize, bool japaneseHan) {
    int total = 0;
    for (auto& run : ScriptSplitter::split(text, japaneseHan)) total += measure(run, pixelSize);
    return total;
}

TextLine TextLayout::makeLine(std::string_view text, int pixelSize, bool japaneseHan, bool rightToLeftParagraph) {
    TextLine line;
    line.text = std::string(text);
    line.rightToLeft = rightToLeftParagraph;
    line.runs = BidiOrder::visualRuns(text, rightToLeftParagraph, japaneseHan);
    for (auto& run : line.runs) {
        line.runWidths.push_back(measure(run, pixelSize));
        line.width += line.runWidths.back();
    }
    return line;
}

LaidOutText TextLayout::layout(std::string_view text, int pixelSize, float maxWidth, float lineSpacing,
                               std::string_view language) {
    LaidOutText laid;
    laid.pixelSize = std::max(1, pixelSize);
    const bool japanese = ScriptSplitter::hasKana(text);
    if (TTF_Font* main = FontLibrary::instance().font(FontFace::Sans, laid.pixelSize)) {
        laid.lineHeight = int(std::lround(TTF_FontLineSkip(main) * lineSpacing));
        laid.ascent = TTF_FontAscent(main);
    }
    Breaker breaker{laid.pixelSize, maxWidth, japanese, language, {}, {}, false, false};
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\n', start);
        breaker.breakParagraph(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    for (std::size_t i = 0; i < breaker.lines.size(); ++i)
        laid.lines.push_back(makeLine(breaker.lines[i], laid.pixelSize, japanese, breaker.rightToLeft[i]));
    laid.wordsCut = breaker.wordsCut;
    return laid;
}

bool TextLayout::fits(const LaidOutText& laid, Vec2 box) {
    return laid.width() <= box.x + 0.5f && laid.height() <= box.y + 0.5f;
}

namespace {

// Text grows about in proportion to its size: the size the box should take, judged from
// the layout at the largest size (wrapped text fills the box's area, with some slack for
// the ends of its lines).
int estimatedFit(const LaidOutText& atMax, Vec2 box, bool wrap) {
    float size = float(atMax.pixelSize);
    float width = float(std::max(1, atMax.width())), height = float(std::max(1, atMax.height()));
    if (!wrap) return int(size * std::min(box.x / width, box.y / height));
    float runLength = 0;
    for (auto& line : atMax.lines) runLength += float(line.width);
    float lineHeight = float(std::max(1, atMax.lineHeight));
    constexpr float kFilledShare = 0.85f;
    float byArea = size * std::sqrt(kFilledShare * box.x * box.y / (std::max(1.f, runLength) * lineHeight));
    return int(std::min(byArea, size * box.y / lineHeight));
}

} // namespace

LaidOutText TextLayout::bestFit(std::string_view text, int minSize, int maxSize, Vec2 box, bool wrap,
                                float lineSpacing, std::string_view language) {
    LaidOutText best = largestFitting(text, minSize, maxSize, box, wrap, lineSpacing, language);
    // A line too long at the smallest size wraps rather than shrinking further.
    if (!wrap && !fits(best, box)) return layout(text, best.pixelSize, box.x, lineSpacing, language);
    return best;
}

LaidOutText TextLayout::largestFitting(std::string_view text, int minSize, int maxSize, Vec2 box, bool wrap,
                                       float lineSpacing, std::string_view language) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    float limit = wrap ? box.x : 0;
    auto at = [&](int size) { return layout(text, size, limit, lineSpacing, language); };
    // A word cut in two does not count as fitting: a smaller size keeps it whole.
    auto fits = [](const LaidOutText& laid, Vec2 box) { return !laid.wordsCut && TextLayout::fits(laid, box); };
    LaidOutText best = at(maxSize);
    if (fits(best, box)) return best;
    // Every size is laid out with its own fonts: try the estimate and its neighbour
    // first, and search further only when the estimate misses.
    int guess = std::clamp(estimatedFit(best, box, wrap), minSize, maxSize - 1);
    LaidOutText attempt = at(guess);
    int lo = minSize, hi = maxSize;  // fits(lo) holds, fits(hi) does not
    if (fits(attempt, box)) {
        lo = guess;
        best = std::move(attempt);
        if (guess + 1 == maxSize) return best;
        LaidOutText larger = at(guess + 1);
        if (!fits(larger, box)) return best;
        lo = guess + 1;
        best = std::move(larger);
    } else {
        hi = guess;
        if (guess == minSize) return attempt;
        LaidOutText smaller = at(guess - 1);
        if (fits(smaller, box)) return smaller;
        hi = guess - 1;
        if (hi == minSize) return smaller;
        LaidOutText smallest = at(minSize);
        if (!fits(smallest, box)) return smallest;
        best = std::move(smallest);
    }
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        LaidOutText tried = at(mid);
        if (fits(tried, box)) {
            lo = mid;
            best = std::move(tried);
        } else {
            hi = mid;
        }
    }
    return best;
}

} // namespace eng
