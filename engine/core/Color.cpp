/*
 * Converts colours between floats, bytes and hex text, and blends them. Hex output goes through
 * the same rounding to bytes as r8() to a8().
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

} // namespace

// t is not clamped: from 0 to 1 with t = 2 gives 2.
Color Color::lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::fromHex(const std::string& text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque.
    unsigned value[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        unsigned byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = text[1 + i * 2 + k];
            unsigned digit;
            if (c >= '0' && c <= '9') digit = unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') digit = unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') digit = unsigned(c - 'A' + 10);
            else return std::nullopt;
            // The first digit is the high one: "80" gives 8 * 16 + 0 = 128.
            byte = byte * 16 + digit;
        }
        value[i] = byte;
    }
    return Color{value[0] / 255.f, value[1] / 255.f, value[2] / 255.f, value[3] / 255.f};
}

std::string Color::toHex() const {
    // Holds '#', eight digits and the closing null.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", r8(), g8(), b8(), a8());
    return buffer;
}

std::uint8_t Color::r8() const { return toByte(r); }
std::uint8_t Color::g8() const { return toByte(g); }
std::uint8_t Color::b8() const { return toByte(b); }
std::uint8_t Color::a8() const { return toByte(a); }

} // namespace eng
