/*
 * Turns browser motion and orientation events into the engine's units and hands them to an
 * InputDevice. motion() and orientation() filter each event and keep the latest usable reading;
 * applyTo() copies what has been kept, so a sensor that never reported leaves its part of the
 * device untouched.
 */
#include "engine/platform/web/BrowserMotion.h"

#include "engine/input/DevicePose.h"
#include "engine/input/InputDevice.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kStandardGravity = 9.80665f;
constexpr double kRadiansPerDegree = 0.017453292519943295;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

// A device held upright reports about +9.8 on y, which becomes -1 on y: gravity in g, pointing
// down.
Vec3 BrowserMotion::gravityFromReaction(Vec3 v) {
    return {-v.x / kStandardGravity, -v.y / kStandardGravity, -v.z / kStandardGravity};
}

Vec3 BrowserMotion::rotationRate(double alpha, double beta, double gamma) {
    return {static_cast<float>(beta * kRadiansPerDegree), static_cast<float>(gamma * kRadiansPerDegree),
            static_cast<float>(alpha * kRadiansPerDegree)};
}

// The rightmost factor acts first, which equals turning about z, then the new x, then the newest
// y.
Quaternion BrowserMotion::attitude(double alpha, double beta, double gamma) {
    return (Quaternion::angleAxis(static_cast<float>(alpha), {0, 0, 1})
            * Quaternion::angleAxis(static_cast<float>(beta), {1, 0, 0})
            * Quaternion::angleAxis(static_cast<float>(gamma), {0, 1, 0}))
        .normalized();
}

void BrowserMotion::motion(std::optional<Vec3> reaction, std::optional<Vec3> radiansPerSecond) {
    if (reaction && finite(*reaction) && *reaction != Vec3{}) gravity_ = gravityFromReaction(*reaction);
    if (radiansPerSecond && finite(*radiansPerSecond)) rate_ = radiansPerSecond;
}

void BrowserMotion::orientation(double alpha, double beta, double gamma) {
    if (!std::isfinite(alpha) || !std::isfinite(beta) || !std::isfinite(gamma)) return;
    if (alpha == 0 && beta == 0 && gamma == 0) return;
    attitude_ = attitude(alpha, beta, gamma);
}

void BrowserMotion::applyTo(InputDevice& device) const {
    if (gravity_) {
        device.setAcceleration(*gravity_);
        // A pose that cannot be classified keeps the orientation the device already shows.
        DeviceOrientation seen = DevicePose::classify(*gravity_);
        if (seen != DeviceOrientation::Unknown) device.setOrientation(seen);
    }
    if (rate_) device.setRotationRate(*rate_);
    if (attitude_) device.setAttitude(*attitude_);
}

} // namespace eng
