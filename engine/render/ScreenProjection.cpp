/*
 * Maps world points to the screen by giving the camera an eye and inverse rotation that the
 * constructor took from it once, so after the camera moves a new projection is needed.
 */
#include "engine/render/ScreenProjection.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace eng {

ScreenProjection::ScreenProjection(const Camera* c) : camera(c) {
    if (!camera) return;
    eye = camera->transform().position();
    toCamera = camera->transform().rotation().inverse();
}

Vec2 ScreenProjection::toScreen(Vec3 world) const {
    if (!camera) return world.xy();
    return camera->worldToScreenPoint(world, eye, toCamera).xy();
}

float ScreenProjection::pixelsPerUnit(Vec3 world) const {
    if (!camera) return 1;
    Vec3 a = camera->worldToScreenPoint(world, eye, toCamera);
    return camera->pixelsPerUnit(std::fabs(a.z));
}

} // namespace eng
