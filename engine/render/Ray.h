#pragma once
#include "engine/core/Vector.h"

namespace eng {

// A half line: every origin + direction * t for t >= 0. The direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = {0, 0, 1};

    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

} // namespace eng
