/*
 * A colour as four floats, with conversions to bytes and hex text. Blending and multiplying do not
 * clamp, so components can leave 0..1 until a byte conversion clamps them.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// Components 0..1.
struct Color {
    // A default colour is opaque white, which leaves another colour unchanged when multiplied.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static Color lerp(Color a, Color b, float t);
    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> fromHex(const std::string& text);
    std::string toHex() const;
    std::uint8_t r8() const;
    std::uint8_t g8() const;
    std::uint8_t b8() const;
    std::uint8_t a8() const;

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares floats exactly: 0.5 sent through toHex and fromHex returns as 128/255, which is not
    // equal.
    bool operator==(const Color&) const = default;
};

} // namespace eng
