#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/input/DeviceOrientation.h"

namespace eng {

// What the sensors of a device at rest read in a given pose. The pose is the device's
// rotation in space: no rotation is lying face up, screen to the sky; the device's x
// axis points to its right edge, y to its top edge, z out of the screen.
class DevicePose {
public:
    // The pose of a device held still in this orientation.
    static Quaternion of(DeviceOrientation orientation);
    // Gravity in the device's own axes, in g (face up reads (0, 0, -1)).
    static Vec3 gravity(Quaternion pose);
    // The orientation whose axis is nearest to the way gravity pulls; Unknown when it is
    // about as near to two of them.
    static DeviceOrientation classify(Vec3 gravity);
};

} // namespace eng
