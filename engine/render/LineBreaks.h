#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace eng {

// Where the Unicode line-breaking rules (through libunibreak) let a line end: never
// before a closing mark or a full stop, between Chinese and Japanese characters, after
// the spaces between words.
class LineBreaks {
public:
    // Byte offsets at which a new line may start, ascending, the end of the text last.
    // `language` is a BCP 47 tag ("ja", "zh") or empty.
    static std::vector<std::size_t> opportunities(std::string_view paragraph, const char* language = "");
};

} // namespace eng
