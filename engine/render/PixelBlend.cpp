/*
 * Blends ARGB8888 pixels in software, straight in the surfaces' memory. blendOver clips the image,
 * then hands each visible row to one of three loops: plain, tinted or faded, and mirrored;
 * blendFill does the same job for a single colour. With SSE2 the first two loops and the fill take
 * four pixels at a time and leave the remainder to the scalar code, which rounds the same way, so
 * no seam shows. Blended pixels are written with full alpha, since the target counts as opaque.
 */
#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace {

std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d) {
    std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s | 0xFF000000u;
    auto channel = [&](int shift) {
        // Adding 128 and then t >> 8 divides by 255, rounded, without a division. White at alpha
        // 128 over black: t = 32768, plus 128 is 32896, and >> 8 gives 128.
        std::uint32_t t = ((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * (255 - a) + 128;
        return ((t + (t >> 8)) >> 8) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

#if defined(__SSE2__)
// Two pixels widened to 16 bits per channel: src * a + dst * (255 - a), divided by 255.
__m128i blendHalf(__m128i s, __m128i d) {
    // Lane 3 of each pixel is its alpha; the shuffles copy it over all four lanes so one multiply
    // serves every channel.
    __m128i alpha = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
    alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
    __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // The sum is at most 255 * 255 + 128 = 65153, so it fits an unsigned 16-bit lane; the shift
    // after it must be the logical one.
    __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, alpha), _mm_mullo_epi16(d, inverse)), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

void blendRow(const std::uint32_t* src, std::uint32_t* dst, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        __m128i alphas = _mm_srli_epi32(s, 24);
        // The mask has one bit per byte, so 0xFFFF means the test held for all four pixels. A
        // mixed group goes through the full blend, where alpha 0 and 255 still come out exact.
        int transparent = _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero));
        if (transparent == 0xFFFF) continue;
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        int solid = _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(255)));
        __m128i out;
        if (solid == 0xFFFF) {
            out = s;
        } else {
            __m128i lo = blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
            __m128i hi = blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
            out = _mm_packus_epi16(lo, hi);
        }
        // The blend also ran over the alpha lane, where 128 over 255 gives 191, so full alpha is
        // put back here.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(out, opaque));
    }
    for (; x < count; ++x) dst[x] = blendPixel(src[x], dst[x]);
}
#else
void blendRow(const std::uint32_t* src, std::uint32_t* dst, int count) {
    for (int x = 0; x < count; ++x) dst[x] = blendPixel(src[x], dst[x]);
}
#endif

std::uint32_t scaled(std::uint32_t value, std::uint32_t by) { return (value * by + 127) / 255; }

// Declared ahead because blendRowTinted, defined first, passes its leftover pixels to it.
void blendRowGeneral(const std::uint32_t* srcRow, int srcStart, int step, std::uint32_t* dst, int count,
                     const BlendOptions& o);

#if defined(__SSE2__)
__m128i timesOver255(__m128i a, __m128i b) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Faded or tinted, not mirrored: four pixels at a time.
void blendRowTinted(const std::uint32_t* src, std::uint32_t* dst, int count, const BlendOptions& o) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    // The arguments run from the highest lane down, so blue ends in lane 0, matching the byte
    // order of the widened pixels.
    const __m128i tint = _mm_set_epi16(o.alpha, o.red, o.green, o.blue, o.alpha, o.red, o.green, o.blue);
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xFFFF) continue;
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        // The tint scales the source's alpha along with its colour before the blend, so blendHalf
        // weighs by the faded alpha.
        __m128i lo = blendHalf(timesOver255(_mm_unpacklo_epi8(s, zero), tint), _mm_unpacklo_epi8(d, zero));
        __m128i hi = blendHalf(timesOver255(_mm_unpackhi_epi8(s, zero), tint), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
    // The source keeps its row start and is offset by x, while the target pointer is advanced.
    if (x < count) blendRowGeneral(src, x, 1, dst + x, count - x, o);
}
#else
void blendRowTinted(const std::uint32_t* src, std::uint32_t* dst, int count, const BlendOptions& o) {
    blendRowGeneral(src, 0, 1, dst, count, o);
}
#endif

void blendRowGeneral(const std::uint32_t* srcRow, int srcStart, int step, std::uint32_t* dst, int count,
                     const BlendOptions& o) {
    const bool tinted = o.tinted();
    for (int i = 0; i < count; ++i) {
        // A step of -1 reads the source leftwards while the target is still written left to right.
        std::uint32_t s = srcRow[srcStart + i * step];
        if (s < 0x01000000u) continue;  // fully transparent
        if (o.alpha != 255) s = (s & 0xFFFFFFu) | scaled(s >> 24, o.alpha) << 24;
        if (tinted)
            s = (s & 0xFF000000u) | scaled((s >> 16) & 0xFF, o.red) << 16 | scaled((s >> 8) & 0xFF, o.green) << 8 |
                scaled(s & 0xFF, o.blue);
        dst[i] = blendPixel(s, dst[i]);
    }
}

} // namespace

void blendOver(const SDL_Surface* source, SDL_Surface* target, int x, int y, const SDL_Rect& clip,
               BlendOptions options) {
    // The visible part is the overlap of target, image and clip, in target coordinates; an image
    // placed partly off the top or left starts further in.
    int left = std::max({0, x, clip.x}), top = std::max({0, y, clip.y});
    int right = std::min({target->w, x + source->w, clip.x + clip.w});
    int bottom = std::min({target->h, y + source->h, clip.y + clip.h});
    if (right <= left || bottom <= top) return;
    // flipY is left out of the test, as it only changes which source row is read, not how the row
    // is blended.
    const bool plain = !options.flipX && options.alpha == 255 && !options.tinted();
    for (int row = top; row < bottom; ++row) {
        int srcRow = options.flipY ? source->h - 1 - (row - y) : row - y;
        auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source->pixels) +
                                                           srcRow * source->pitch);
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + row * target->pitch) + left;
        // A mirrored row starts from the far end: an image 10 wide with two columns cut off at the
        // left begins at column 9 - 2 = 7.
        if (plain) blendRow(src + (left - x), dst, right - left);
        else if (options.flipX) blendRowGeneral(src, source->w - 1 - (left - x), -1, dst, right - left, options);
        else blendRowTinted(src + (left - x), dst, right - left, options);
    }
}

void blendFill(SDL_Surface* target, const SDL_Rect& area, std::uint32_t argb) {
    SDL_Rect whole{0, 0, target->w, target->h}, r;
    if (!SDL_IntersectRect(&area, &whole, &r) || (argb >> 24) == 0) return;
    for (int row = r.y; row < r.y + r.h; ++row) {
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + row * target->pitch) + r.x;
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        // Two copies of the colour widened to 16 bits a channel, the source for both halves of
        // each group.
        const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(int(argb)), zero);
        const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
        for (; x + 4 <= r.w; x += 4) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
            __m128i lo = blendHalf(colour, _mm_unpacklo_epi8(d, zero));
            __m128i hi = blendHalf(colour, _mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
        }
#endif
        for (; x < r.w; ++x) dst[x] = blendPixel(argb, dst[x]);
    }
}

} // namespace eng
