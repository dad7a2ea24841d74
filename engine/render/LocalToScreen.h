#pragma once
#include "engine/core/Vector.h"
#include "engine/render/ScreenProjection.h"

#include <array>

namespace eng {

class Transform;
struct Rect;

// Maps points of an object's local plane (z = 0) to the reference screen: the
// object's transform (computed once), then the camera or overlay projection.
struct LocalToScreen {
    Vec3 origin, axisX{1, 0, 0}, axisY{0, 1, 0};
    ScreenProjection projection;

    // `unitScale` scales local units first (a sprite's pixels to world units).
    static LocalToScreen of(const Transform& transform, float unitScale, ScreenProjection projection);

    Vec3 toWorld(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    Vec2 operator()(Vec2 local) const { return projection.toScreen(toWorld(local)); }
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> corners(const Rect& rect) const;
};

} // namespace eng
