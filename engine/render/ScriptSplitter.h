#pragma once
#include "engine/render/TextRun.h"

#include <string_view>
#include <vector>

namespace eng {

// Cuts text into runs of one script each, so every run gets a font that has its
// glyphs and the shaper its script and direction. Spaces and punctuation join the run
// they stand in; digits in right-to-left text make their own left-to-right runs;
// the order in which runs are drawn is BidiOrder's;
// emoji sequences (skin tones, joiners, flags, variation selectors) stay whole.
class ScriptSplitter {
public:
    // Han characters use the Japanese font when the text has kana, else the Chinese one.
    static std::vector<TextRun> split(std::string_view text);
    static std::vector<TextRun> split(std::string_view text, bool japaneseHan);
    static bool hasKana(std::string_view text);
    // The text cut into code points, combining marks and emoji modifiers kept with theirs.
    static std::vector<std::string_view> clusters(std::string_view text);
};

} // namespace eng
