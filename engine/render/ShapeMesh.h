#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace eng {

// Triangles: corner triples of `indices` into `points`.
struct Mesh {
    std::vector<Vec2> points;
    std::vector<int> indices;

    bool empty() const { return indices.empty(); }
};

// Turns vector shapes laid out in a rectangle into triangles. Outlines of rectangles,
// rounded rectangles and ellipses lie inside the shape; polygon outlines are centred
// on the edges. Lines are strokes through their points with mitred joins.
class ShapeMesh {
public:
    static Mesh fill(const Sprite& shape, Rect rect);
    static Mesh outline(const Sprite& shape, Rect rect);
    // The closed boundary of the shape, moved inwards by `inset`.
    static std::vector<Vec2> boundary(const Sprite& shape, Rect rect, float inset);
    static Mesh stroke(const std::vector<Vec2>& path, float width, bool closed);
    // Any simple polygon (either winding), by ear clipping.
    static Mesh triangulate(const std::vector<Vec2>& polygon);
};

} // namespace eng
