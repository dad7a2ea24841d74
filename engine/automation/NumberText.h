#pragma once
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace eng {

// Numbers written in a script, read whole: "12x" is not a number.
inline std::optional<int> wholeNumberIn(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

inline std::optional<float> finiteNumberIn(const std::string& text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace eng
