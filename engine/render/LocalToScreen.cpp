/*
 * Builds the local-to-screen map from a transform's world frame and runs a rectangle's corners
 * through it.
 */
#include "engine/render/LocalToScreen.h"

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace eng {

LocalToScreen LocalToScreen::of(const Transform& transform, float unitScale, ScreenProjection projection) {
    LocalToScreen m;
    const auto& [origin, x, y] = transform.worldFrame(unitScale);
    m.origin = origin;
    // The frame's x and y are points; less the origin they become steps per local unit.
    m.axisX = x - origin;
    m.axisY = y - origin;
    m.projection = projection;
    return m;
}

std::array<Vec2, 4> LocalToScreen::corners(const Rect& r) const {
    return {(*this)({r.x, r.y}), (*this)({r.x, r.y + r.height}), (*this)({r.x + r.width, r.y + r.height}),
            (*this)({r.x + r.width, r.y})};
}

} // namespace eng
