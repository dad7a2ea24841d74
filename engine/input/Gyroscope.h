#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace eng {

// The device's gyroscope as behaviours see it. It reports nothing until switched on:
// the attitude reads as no rotation and the rotation rate as zero.
class Gyroscope {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The device's rotation in space (lying face up on a table is no rotation).
    Quaternion attitude() const { return enabled_ ? attitude_ : Quaternion::identity(); }
    // Radians per second about the device's own x, y and z axes.
    Vec3 rotationRate() const { return enabled_ ? rotationRate_ : Vec3{}; }

    // Written once a frame by the input system.
    void setReading(Quaternion attitude, Vec3 rotationRate) {
        attitude_ = attitude;
        rotationRate_ = rotationRate;
    }

private:
    bool enabled_ = false;
    Quaternion attitude_;
    Vec3 rotationRate_;
};

} // namespace eng
