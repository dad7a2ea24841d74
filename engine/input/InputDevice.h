#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/input/FingerEvent.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The phone as the hardware reports it, before the frame turns it into `Input`: the
// fingers on the screen, the motion sensors and typed text. On the desktop the mouse,
// the keys and any real sensor write here; the automation runner and tests drive it
// directly. Points are reference-screen pixels, origin bottom left.
class InputDevice {
public:
    static constexpr int kPrimaryFinger = 0;
    static constexpr int kSecondFinger = 1;
    static constexpr int kFingerSlots = 8;
    // Frames a shake lasts, and the size of its jolt in g.
    static constexpr int kShakeFrames = 10;
    static constexpr float kShakeJolt = 4.f;

    // The one device of the running game.
    static InputDevice& simulated();

    InputDevice();

    // --- fingers ---
    // The primary finger (the mouse on the desktop). moveTo while it is up moves the
    // hover point of the pointer.
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    // A second finger on the screen at this point, or lifted with nullopt.
    void setSecondFinger(std::optional<Vec2> point);
    void fingerDown(int finger, Vec2 point);
    void fingerMove(int finger, Vec2 point);
    void fingerUp(int finger);
    // Every finger leaves the screen without ending its gesture (focus lost).
    void cancelFingers();
    bool fingerIsDown(int finger) const;
    Vec2 pointerPosition() const { return hover_; }

    // --- motion sensors ---
    void setAcceleration(Vec3 g);
    void setAttitude(Quaternion attitude);
    void setRotationRate(Vec3 radiansPerSecond);
    void setOrientation(DeviceOrientation orientation);
    // Holds the device still in this orientation: orientation, gravity and attitude.
    void turnTo(DeviceOrientation orientation);
    // A quick jolt on top of the acceleration for the next few frames.
    void shake();
    Vec3 acceleration() const { return acceleration_; }
    Quaternion attitude() const { return attitude_; }
    Vec3 rotationRate() const { return rotationRate_; }
    DeviceOrientation orientation() const { return orientation_; }
    bool shaking() const { return shakeFramesLeft_ > 0; }

    // The mouse wheel, in notches (up and right are positive).
    void scroll(Vec2 notches) { scroll_ += notches; }

    // --- text ---
    // UTF-8 text typed on the keyboard; "\b" erases a character, "\n" submits.
    void typeText(std::string_view utf8);
    void pressBackspace() { typed_ += '\b'; }

    // Back to a device at rest: no fingers, held upright in portrait, nothing typed.
    void reset();

    // --- read once a frame by the input system ---
    std::deque<FingerEvent>& pendingFingerEvents() { return pending_; }
    // The acceleration of this frame, the jolt of a running shake included.
    Vec3 takeAccelerationSample();
    std::string takeTypedText();
    Vec2 takeScroll();

private:
    bool validPoint(Vec2 point, const char* what) const;

    std::deque<FingerEvent> pending_;
    bool down_[kFingerSlots] = {};
    Vec2 fingerAt_[kFingerSlots];
    Vec2 hover_;
    Vec3 acceleration_;
    Quaternion attitude_;
    Vec3 rotationRate_;
    DeviceOrientation orientation_ = DeviceOrientation::Portrait;
    int shakeFramesLeft_ = 0;
    std::string typed_;
    Vec2 scroll_;
};

} // namespace eng
