#include "engine/render/LocalToScreen.h"

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace eng {

LocalToScreen LocalToScreen::of(const Transform& transform, float unitScale, ScreenProjection projection) {
    LocalToScreen m;
    m.origin = transform.transformPoint({0, 0, 0});
    m.axisX = transform.transformPoint({unitScale, 0, 0}) - m.origin;
    m.axisY = transform.transformPoint({0, unitScale, 0}) - m.origin;
    m.projection = projection;
    return m;
}

std::array<Vec2, 4> LocalToScreen::corners(const Rect& r) const {
    return {(*this)({r.x, r.y}), (*this)({r.x, r.y + r.height}), (*this)({r.x + r.width, r.y + r.height}),
            (*this)({r.x + r.width, r.y})};
}

} // namespace eng
