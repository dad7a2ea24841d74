#pragma once
#include "engine/core/Vector.h"

namespace eng {

// A rotation. Euler angles are in degrees, applied in the order Z, X, Y (roll last is
// the usual convention of 2D engines: a 2D rotation is just the Z angle).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    static Quaternion euler(float xDeg, float yDeg, float zDeg);
    static Quaternion euler(Vec3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion angleAxis(float degrees, Vec3 axis);
    // Spherical interpolation along the shorter arc.
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static float angle(Quaternion a, Quaternion b);

    Vec3 eulerAngles() const;  // each in [0, 360)
    Quaternion normalized() const;
    Quaternion inverse() const { return Quaternion{-x, -y, -z, w}.normalized(); }
    Quaternion operator*(const Quaternion& o) const;
    Vec3 operator*(Vec3 v) const;  // rotates v
    bool operator==(const Quaternion&) const = default;
};

} // namespace eng
