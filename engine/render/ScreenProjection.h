#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace eng {

class Camera;

// How world points of a canvas or a sprite reach the reference screen: through a
// camera, or directly (a screen-space overlay canvas, whose world units are screen pixels).
struct ScreenProjection {
    ScreenProjection(const Camera* camera = nullptr);

    const Camera* camera = nullptr;
    // The camera's place, looked up once: a projection lives for one frame's drawing.
    Vec3 eye;
    Quaternion toCamera;

    Vec2 toScreen(Vec3 world) const;
    // Screen pixels per world unit around `world` (for crisp text at any scale).
    float pixelsPerUnit(Vec3 world) const;
};

} // namespace eng
