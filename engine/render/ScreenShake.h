#pragma once
#include "engine/core/Vector.h"

namespace eng {

// The stand-in for vibration on a device without a haptic motor: the whole picture
// jolts sideways for a moment, fading out.
class ScreenShake {
public:
    static constexpr float kAmplitude = 12.f;  // window pixels at the start
    static constexpr float kFrequency = 30.f;  // jolts a second

    void start(double now, float seconds);
    bool active(double now) const { return now < until_; }
    // How far to move the picture at this moment; zero once the shake is over.
    Vec2 offset(double now) const;

private:
    double from_ = 0;
    double until_ = 0;
};

} // namespace eng
