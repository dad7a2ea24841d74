#include "engine/render/ScreenProjection.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace eng {

Vec2 ScreenProjection::toScreen(Vec3 world) const {
    if (!camera) return world.xy();
    return camera->worldToScreenPoint(world).xy();
}

float ScreenProjection::pixelsPerUnit(Vec3 world) const {
    if (!camera) return 1;
    Vec3 a = camera->worldToScreenPoint(world);
    return camera->pixelsPerUnit(std::fabs(a.z));
}

} // namespace eng
