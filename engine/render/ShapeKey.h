#pragma once
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// What a shape's masks depend on: its geometry and the size it is drawn at. Colours
// and alpha are left out (they are applied when the mask is blended), so a fade or
// a colour tween reuses one mask.
struct ShapeKey {
    ShapeKind shape = ShapeKind::Rectangle;
    bool outlined = false;
    bool withFill = true;
    float outlineWidth = 0, radius = 0, lineWidth = 0;
    Vec2 localSize;
    int width = 0, height = 0;
    int cornerRows = 0, cornerColumns = 0;  // the fill's corners this large; 0 = whole masks
    std::vector<Vec2> points;

    ShapeKey(const Sprite& sprite, Vec2 localSize, int width, int height, bool withFill, int cornerRows = 0,
             int cornerColumns = 0);
    bool operator==(const ShapeKey&) const = default;
    std::size_t hash() const;

    struct Hash {
        std::size_t operator()(const ShapeKey& k) const { return k.hash(); }
    };
};

} // namespace eng
