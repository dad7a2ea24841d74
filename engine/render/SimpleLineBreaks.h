#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace eng {

// The line-breaking rules the game's texts need, for builds without libunibreak (the
// browser build): after spaces and hyphens between words, between Chinese, Japanese
// and Korean characters and emoji, never after an opening mark nor before a closing
// mark or a full stop, never inside a flag or a character with its combining marks.
class SimpleLineBreaks {
public:
    // Byte offsets at which a new line may start, ascending, the end of the text last
    // (as LineBreaks::opportunities).
    static std::vector<std::size_t> opportunities(std::string_view paragraph);
};

} // namespace eng
