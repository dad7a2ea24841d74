#include "engine/render/ShapeKey.h"

#include <bit>

namespace eng {
namespace {

// FNV-1a over 32-bit words.
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void word(std::uint32_t w) {
        for (int i = 0; i < 4; ++i) {
            h ^= (w >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
    void number(float f) { word(std::bit_cast<std::uint32_t>(f == 0 ? 0.f : f)); }  // -0 as 0
};

} // namespace

ShapeKey::ShapeKey(const Sprite& sprite, Vec2 size, int w, int h, bool fill, int bands)
    : shape(sprite.shape), outlined(sprite.outline.has_value()), withFill(fill), outlineWidth(sprite.outlineWidth),
      radius(sprite.radius), lineWidth(sprite.lineWidth), localSize(size), width(w), height(h), bandRows(bands),
      points(sprite.points) {}

std::size_t ShapeKey::hash() const {
    Hasher h;
    h.word(std::uint32_t(shape) | std::uint32_t(outlined) << 8 | std::uint32_t(withFill) << 9);
    h.number(outlineWidth);
    h.number(radius);
    h.number(lineWidth);
    h.number(localSize.x);
    h.number(localSize.y);
    h.word(std::uint32_t(width));
    h.word(std::uint32_t(height));
    h.word(std::uint32_t(bandRows));
    for (Vec2 p : points) {
        h.number(p.x);
        h.number(p.y);
    }
    return std::size_t(h.h);
}

} // namespace eng
