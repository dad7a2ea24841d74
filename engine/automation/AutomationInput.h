#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

#include <string_view>

namespace eng {

// The simulated phone the automation drives: fingers at screen points (pixels of the
// 1080 x 1920 reference screen, origin bottom left) and the sensors. The input module
// supplies it; each change is seen by the frames that follow.
class AutomationInput {
public:
    virtual ~AutomationInput() = default;
    virtual void press(int finger, Vec2 screen) = 0;
    virtual void moveTo(int finger, Vec2 screen) = 0;
    virtual void release(int finger) = 0;
    virtual void setAcceleration(Vec3 g) = 0;
    virtual void setAttitude(Quaternion attitude) = 0;
    virtual void setRotationRate(Vec3 radiansPerSecond) = 0;
    // portrait, portrait-upside-down, landscape-left, landscape-right, face-up, face-down
    virtual void setOrientation(std::string_view orientation) = 0;
    virtual void shake() = 0;
    // How many frames a shake lasts.
    virtual int shakeFrames() const = 0;
    virtual void typeText(std::string_view text) = 0;
};

} // namespace eng
