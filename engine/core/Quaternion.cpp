/*
 * Builds, combines and reads rotations, with angles in degrees outside and radians inside. euler
 * composes three angleAxis turns and eulerAngles undoes exactly that composition, so the order can
 * only change in both together. slerp and angle both treat q and -q as the same rotation.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;

// fmod keeps the sign, so -90 becomes 270. Results within 0.0005 of 360 turn into 0, so that a
// rounding error just below zero does not read as a full turn.
float wrapDegrees(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    if (a >= 359.9995f) a = 0;
    return a;
}

} // namespace

Quaternion Quaternion::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    // Rotation applied Z first, then X, then Y: q = qy * qx * qz.
    return angleAxis(yDeg, {0, 1, 0}) * angleAxis(xDeg, {1, 0, 0}) * angleAxis(zDeg, {0, 0, 1});
}

Vec3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Inverse of the Z-X-Y composition above.
    float sinX = 2.f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.f, 1.f);
    float ex, ey, ez;
    // With X at 90 or -90 degrees the Y and Z turns share one axis and cannot be told apart, so Y
    // takes the whole turn: euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) > 0.999999f) {
        ex = std::copysign(90.f, sinX);
        ey = std::atan2(-2.f * (q.x * q.z - q.w * q.y), 1.f - 2.f * (q.y * q.y + q.z * q.z)) * kRadToDeg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2.f * (q.x * q.z + q.w * q.y), 1.f - 2.f * (q.x * q.x + q.y * q.y)) * kRadToDeg;
        ez = std::atan2(2.f * (q.x * q.y + q.w * q.z), 1.f - 2.f * (q.x * q.x + q.z * q.z)) * kRadToDeg;
    }
    return {wrapDegrees(ex), wrapDegrees(ey), wrapDegrees(ez)};
}

Quaternion Quaternion::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // A zero quaternion has no direction to keep; identity avoids dividing by zero.
    if (l <= 0) return identity();
    return {x / l, y / l, z / l, w / l};
}

// The product turns by o first, then by this one.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quaternion::operator*(Vec3 v) const {
    if (x == 0 && y == 0 && z == 0) return v;  // no turn: what the formula gives, without the work
    Vec3 u{x, y, z};
    // Equals q * v * inverse(q) for a unit quaternion only; another length would also distort v.
    Vec3 t = Vec3::cross(u, v) * 2.f;
    return v + t * w + Vec3::cross(u, t);
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating b keeps its rotation but picks the shorter way round.
    if (cosom < 0) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float k0, k1;
    // Nearly equal rotations would divide by a sine close to 0, so they are blended linearly and
    // the final normalisation restores the length.
    if (cosom > 0.9995f) {
        k0 = 1 - t;
        k1 = t;
    } else {
        float omega = std::acos(cosom);
        float sinom = std::sin(omega);
        k0 = std::sin((1 - t) * omega) / sinom;
        k1 = std::sin(t * omega) / sinom;
    }
    return Quaternion{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1}
        .normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // From the rotation between them; acos of their dot product is too coarse near 0.
    Quaternion d = a.inverse() * b.normalized();
    float sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.f * std::atan2(sine, std::fabs(d.w)) * kRadToDeg;
}

} // namespace eng
