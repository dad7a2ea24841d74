/*
 * Converts between named orientations, poses and the gravity a device at rest feels: `gravity`
 * brings world down into device axes, and `classify` leads from there back to a name.
 */
#include "engine/input/DevicePose.h"

#include <cmath>

namespace eng {

Quaternion DevicePose::of(DeviceOrientation orientation) {
    switch (orientation) {
    case DeviceOrientation::Portrait: return Quaternion::angleAxis(90, {1, 0, 0});
    case DeviceOrientation::PortraitUpsideDown: return Quaternion::angleAxis(90, {1, 0, 0}) * Quaternion::angleAxis(180, {0, 0, 1});
    // Read from right to left: roll 90 degrees about the device's z axis, then stand it up about
    // x. Gravity then reads about (-1, 0, 0), which `classify` names LandscapeLeft.
    case DeviceOrientation::LandscapeLeft: return Quaternion::angleAxis(90, {1, 0, 0}) * Quaternion::angleAxis(90, {0, 0, 1});
    case DeviceOrientation::LandscapeRight: return Quaternion::angleAxis(90, {1, 0, 0}) * Quaternion::angleAxis(-90, {0, 0, 1});
    case DeviceOrientation::FaceDown: return Quaternion::angleAxis(180, {0, 1, 0});
    case DeviceOrientation::FaceUp:
    case DeviceOrientation::Unknown: break;
    }
    return Quaternion::identity();
}

Vec3 DevicePose::gravity(Quaternion pose) { return pose.inverse() * Vec3{0, 0, -1}; }

DeviceOrientation DevicePose::classify(Vec3 g) {
    float ax = std::fabs(g.x), ay = std::fabs(g.y), az = std::fabs(g.z);
    // A clear winner only: within this margin of each other the device is on an edge.
    constexpr float margin = 0.1f;
    if (az > ax + margin && az > ay + margin) return g.z < 0 ? DeviceOrientation::FaceUp : DeviceOrientation::FaceDown;
    if (ay > ax + margin && ay > az + margin)
        return g.y < 0 ? DeviceOrientation::Portrait : DeviceOrientation::PortraitUpsideDown;
    if (ax > ay + margin && ax > az + margin)
        return g.x < 0 ? DeviceOrientation::LandscapeLeft : DeviceOrientation::LandscapeRight;
    // For example (-0.7, -0.65, 0): x leads y by only 0.05, so neither wins.
    return DeviceOrientation::Unknown;
}

} // namespace eng
