/*
 * Finds line-break positions in one pass over UTF-8 text. Each code point is reduced to a class,
 * and mayBreak judges the pair formed by the last base character and the next one. The loop
 * carries two pieces of state between pairs: that base, and whether a flag is half finished.
 */
#include "engine/render/SimpleLineBreaks.h"

#include "engine/render/JapaneseLineStart.h"
#include "engine/render/Utf8.h"

#include <string_view>

namespace eng {
namespace {

enum class BreakClass { Letter, Space, Hyphen, NewLine, Opening, Closing, Wide, Joiner, Mark, Flag };

bool isOneOf(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// The first matching test wins, so the order matters: the ideographic comma, skin tones and flag
// letters also lie in the wide ranges below and must be caught before them.
BreakClass classOf(char32_t c) {
    if (c == U' ' || c == U'\t') return BreakClass::Space;
    if (c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029) return BreakClass::NewLine;
    if (c == U'-' || c == 0x2010) return BreakClass::Hyphen;
    if (isOneOf(c, U"([{«¿¡「『（【〈《〔［｛〝‘“")) return BreakClass::Opening;
    if (isOneOf(c, U")]}».,!?:;%»。、，．！？：；」』）】〉》〕］｝〞’”・…") || mayNotStartJapaneseLine(c))
        return BreakClass::Closing;
    if (c == 0x200D) return BreakClass::Joiner;
    if ((c >= 0x0300 && c <= 0x036F) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
        (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || (c >= 0x20D0 && c <= 0x20FF) ||
        (c >= 0xE0020 && c <= 0xE007F))
        return BreakClass::Mark;
    if (c >= 0x1F1E6 && c <= 0x1F1FF) return BreakClass::Flag;
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFF01 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFF) || (c >= 0x1F000 && c <= 0x1FAFF) ||
        (c >= 0x2600 && c <= 0x27BF))
        return BreakClass::Wide;
    return BreakClass::Letter;
}

// Whether a line may end between `before` and `after`; `flagsOpen` tells whether
// `before` is the first half of a flag.
bool mayBreak(BreakClass before, BreakClass after, bool flagsOpen) {
    using B = BreakClass;
    // Comes first so that a line may start after a line end whatever follows, even a closing mark.
    if (before == B::NewLine) return true;
    // Spaces stay at the end of the line they follow; the break comes after the last of them.
    if (after == B::Space || after == B::NewLine || after == B::Closing || after == B::Mark || after == B::Joiner)
        return false;
    if (before == B::Opening || before == B::Joiner) return false;
    if (before == B::Flag && after == B::Flag) return !flagsOpen;
    if (before == B::Space || before == B::Hyphen) return true;
    // A letter directly before an opening mark holds on to it, so "f(x)" stays whole.
    return before == B::Wide || after == B::Wide || after == B::Flag ||
           (after == B::Opening && before != B::Letter);
}

} // namespace

std::vector<std::size_t> SimpleLineBreaks::opportunities(std::string_view paragraph) {
    std::vector<std::size_t> starts;
    if (paragraph.empty()) return starts;
    std::size_t pos = 0;
    // A character with its combining marks breaks as the character alone.
    BreakClass base = classOf(utf8::decode(paragraph, pos));
    bool flagsOpen = base == BreakClass::Flag;
    while (pos < paragraph.size()) {
        std::size_t start = pos;
        BreakClass after = classOf(utf8::decode(paragraph, pos));
        if (mayBreak(base, after, flagsOpen)) starts.push_back(start);
        // Flag letters pair up from the start of their run: in A B C D the state goes open,
        // closed, open, closed, so the one break inside falls before C.
        if (after == BreakClass::Flag) flagsOpen = base == BreakClass::Flag ? !flagsOpen : true;
        else if (after != BreakClass::Mark) flagsOpen = false;
        if (after != BreakClass::Mark) base = after;
    }
    // The end is added without a rule, so text that is not empty yields at least one offset.
    starts.push_back(paragraph.size());
    return starts;
}

} // namespace eng
