/*
 * Copies the geometry out of a sprite and hashes it field by field. The hash must agree with the
 * defaulted equality: keys that compare equal have to hash alike.
 */
#include "engine/render/ShapeKey.h"

#include <bit>

namespace eng {
namespace {

// One multiply and shift per 32-bit word (shapes are hashed on every draw).
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void word(std::uint32_t w) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        // Multiplying carries changes only upwards; the shift brings high bits back down into the
        // low ones.
        h ^= h >> 29;
    }
    // Both zeros compare equal but differ in their bits.
    void number(float f) { word(std::bit_cast<std::uint32_t>(f == 0 ? 0.f : f)); }  // -0 as 0
};

} // namespace

ShapeKey::ShapeKey(const Sprite& sprite, Vec2 size, int w, int h, bool fill, int rows, int columns)
    : shape(sprite.shape), outlined(sprite.outline.has_value()), withFill(fill), outlineWidth(sprite.outlineWidth),
      radius(sprite.radius), lineWidth(sprite.lineWidth), localSize(size), width(w), height(h), cornerRows(rows),
      cornerColumns(columns),
      points(sprite.points) {}

std::size_t ShapeKey::hash() const {
    Hasher h;
    // The flags sit above the low eight bits: shape value 2, outlined and filled, packs to 2 + 256
    // + 512 = 770.
    h.word(std::uint32_t(shape) | std::uint32_t(outlined) << 8 | std::uint32_t(withFill) << 9);
    h.number(outlineWidth);
    h.number(radius);
    h.number(lineWidth);
    h.number(localSize.x);
    h.number(localSize.y);
    h.word(std::uint32_t(width));
    h.word(std::uint32_t(height));
    h.word(std::uint32_t(cornerRows));
    h.word(std::uint32_t(cornerColumns));
    for (Vec2 p : points) {
        h.number(p.x);
        h.number(p.y);
    }
    return std::size_t(h.h);
}

} // namespace eng
