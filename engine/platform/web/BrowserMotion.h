#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

#include <optional>

namespace eng {

class InputDevice;

// The latest readings of a browser's motion and orientation events, in the engine's terms.
// Browsers report the reaction to gravity in m/s^2 (held upright: +9.8 on y), rotation
// rates in degrees per second about z (alpha), x (beta) and y (gamma), and the pose as
// the angles alpha, beta, gamma turned in that order about z, x' and y''. Pure
// arithmetic, so it is the same in every build.
class BrowserMotion {
public:
    static Vec3 gravityFromReaction(Vec3 metresPerSecondSquared);
    static Vec3 rotationRate(double alphaDegrees, double betaDegrees, double gammaDegrees);
    static Quaternion attitude(double alphaDegrees, double betaDegrees, double gammaDegrees);

    // Each event keeps its reading until a newer one; a field the browser leaves out
    // keeps what the device had. Browsers without the sensors send one event of empty
    // fields, which arrive as exact zeros: a device always feels gravity and never turns
    // to exactly zero on all three angles, so those readings are left out, as are fields
    // that arrive as no number at all.
    void motion(std::optional<Vec3> reaction, std::optional<Vec3> radiansPerSecond);
    void orientation(double alphaDegrees, double betaDegrees, double gammaDegrees);

    bool anyReading() const { return gravity_ || rate_ || attitude_; }
    // Writes the readings into the device: gravity (and the orientation it shows),
    // rate of turn and attitude.
    void applyTo(InputDevice& device) const;

private:
    std::optional<Vec3> gravity_;
    std::optional<Vec3> rate_;
    std::optional<Quaternion> attitude_;
};

} // namespace eng
