#pragma once
#include <charconv>
#include <optional>
#include <string_view>

namespace game {

// The text read as a decimal 32-bit whole number, all of it; nothing for an empty text,
// other characters or a number out of range.
inline std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace game
