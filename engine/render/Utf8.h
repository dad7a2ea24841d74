#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

// The code point starting at `pos` and the position after it; malformed bytes read as
// U+FFFD, one byte each. Malformed: a stray or cut-short sequence, an overlong form, a
// surrogate (U+D800 to U+DFFF) or a value above U+10FFFF.
inline char32_t decode(std::string_view s, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || pos + length > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    char32_t cp = length == 1 ? b0 : b0 & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        unsigned char b = byte(pos + i);
        if ((b >> 6) != 0x2) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++pos;
        return 0xFFFD;
    }
    pos += length;
    return cp;
}

} // namespace eng::utf8
