/*
 * Looks one code point up in a list of marks, then in two ranges of small katakana.
 */
#include "engine/render/JapaneseLineStart.h"

#include <string_view>

namespace eng {

bool mayNotStartJapaneseLine(char32_t c) {
    static constexpr std::u32string_view marks = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー々〻ｰ";
    return marks.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70);
}

} // namespace eng
