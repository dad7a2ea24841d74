/*
 * Compares two 3D vectors component by component with one small tolerance, for float results that
 * rounding may shift.
 */
#pragma once
#include "engine/core/Vector.h"

#include <gtest/gtest.h>

namespace input_test {

constexpr float kEps = 1e-4f;

inline void expectNear(eng::Vec3 a, eng::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

} // namespace input_test
