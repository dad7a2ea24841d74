#pragma once
#include "engine/core/Vector.h"

#include <vector>

namespace eng {

// One piece of a collider's outline in the collider's own space (offset included):
// a circle, a convex polygon, or a two-sided segment chain.
struct ColliderShape {
    enum class Kind { Circle, Polygon, Edges };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon corners or chain points; the centre of a circle
    float radius = 0;
};

} // namespace eng
