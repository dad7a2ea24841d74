/*
 * Collects raw device state from its writers until the frame reads it. Finger changes are queued
 * in the order they happen, so a press and a release between two frames both survive, while a new
 * sensor reading overwrites the last one. Wheel notches and typed text add up until their take
 * functions read and clear them. Finger numbers, finger points and sensor readings are checked
 * first, and a bad one is logged and changes nothing.
 */
#include "engine/input/InputDevice.h"

#include "engine/core/Log.h"
#include "engine/input/DevicePose.h"

#include <cmath>
#include <string>

namespace eng {
namespace {

constexpr int kFingerSlots = InputDevice::kFingerSlots;

bool validFinger(int finger) {
    if (finger >= 0 && finger < kFingerSlots) return true;
    Log::error("input: no finger " + std::to_string(finger) + " (fingers are 0 to " +
               std::to_string(kFingerSlots - 1) + ")");
    return false;
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

InputDevice& InputDevice::simulated() {
    static InputDevice device;
    return device;
}

InputDevice::InputDevice() { reset(); }

void InputDevice::reset() {
    pending_.clear();
    // `fingerAt_` can keep its old points: a slot is read only while its finger is down, and
    // `fingerDown` writes it first.
    for (bool& d : down_) d = false;
    hover_ = {};
    rotationRate_ = {};
    shakeFramesLeft_ = 0;
    typed_.clear();
    scroll_ = {};
    turnTo(DeviceOrientation::Portrait);
}

bool InputDevice::validPoint(Vec2 point, const char* what) const {
    if (std::isfinite(point.x) && std::isfinite(point.y)) return true;
    Log::error(std::string("input: ") + what + " at a point that is not a number; ignored");
    return false;
}

void InputDevice::press(Vec2 point) { fingerDown(kPrimaryFinger, point); }
void InputDevice::moveTo(Vec2 point) { fingerMove(kPrimaryFinger, point); }
void InputDevice::release() { fingerUp(kPrimaryFinger); }

// Can be repeated every frame: the down flag decides whether a point becomes a press or a move.
// Nullopt with no second finger down does nothing, which avoids the warning `fingerUp` would log.
void InputDevice::setSecondFinger(std::optional<Vec2> point) {
    if (!point) {
        if (down_[kSecondFinger]) fingerUp(kSecondFinger);
    } else if (down_[kSecondFinger]) {
        fingerMove(kSecondFinger, *point);
    } else {
        fingerDown(kSecondFinger, *point);
    }
}

void InputDevice::fingerDown(int finger, Vec2 point) {
    if (!validFinger(finger) || !validPoint(point, "a press")) return;
    // A second press without a lift counts as a move, so the queue never holds two Downs of one
    // finger without an Up or Cancel between them.
    if (down_[finger]) {
        fingerMove(finger, point);
        return;
    }
    down_[finger] = true;
    fingerAt_[finger] = point;
    if (finger == kPrimaryFinger) hover_ = point;
    pending_.push_back({FingerEvent::Kind::Down, finger, point});
}

void InputDevice::fingerMove(int finger, Vec2 point) {
    if (!validFinger(finger) || !validPoint(point, "a move")) return;
    // The hover point follows the primary finger even while it is up; the check below then keeps
    // the move out of the queue.
    if (finger == kPrimaryFinger) hover_ = point;
    if (!down_[finger]) return;
    fingerAt_[finger] = point;
    pending_.push_back({FingerEvent::Kind::Move, finger, point});
}

void InputDevice::fingerUp(int finger) {
    if (!validFinger(finger)) return;
    if (!down_[finger]) {
        Log::warning("input: finger " + std::to_string(finger) + " lifted while it was not down; ignored");
        return;
    }
    down_[finger] = false;
    // A lift brings no point of its own, so the event carries the last one stored by a press or a
    // move.
    pending_.push_back({FingerEvent::Kind::Up, finger, fingerAt_[finger]});
}

void InputDevice::cancelFingers() {
    for (int f = 0; f < kFingerSlots; ++f)
        if (down_[f]) {
            down_[f] = false;
            pending_.push_back({FingerEvent::Kind::Cancel, f, fingerAt_[f]});
        }
}

bool InputDevice::fingerIsDown(int finger) const { return finger >= 0 && finger < kFingerSlots && down_[finger]; }

void InputDevice::setAcceleration(Vec3 g) {
    if (!finite(g)) {
        Log::error("input: an acceleration that is not a number; ignored");
        return;
    }
    acceleration_ = g;
}

void InputDevice::setAttitude(Quaternion attitude) {
    float length = std::sqrt(attitude.x * attitude.x + attitude.y * attitude.y + attitude.z * attitude.z +
                             attitude.w * attitude.w);
    // Checked before normalizing, which would divide by a length of almost zero. Any other length
    // is accepted: x, y, z of 0 with w of 2 is stored with w of 1.
    if (!std::isfinite(length) || length < 1e-6f) {
        Log::error("input: an attitude that is not a rotation; ignored");
        return;
    }
    attitude_ = attitude.normalized();
}

void InputDevice::setRotationRate(Vec3 radiansPerSecond) {
    if (!finite(radiansPerSecond)) {
        Log::error("input: a rotation rate that is not a number; ignored");
        return;
    }
    rotationRate_ = radiansPerSecond;
}

// Changes the named orientation alone; attitude and gravity stay as they were, unlike in `turnTo`.
void InputDevice::setOrientation(DeviceOrientation orientation) { orientation_ = orientation; }

void InputDevice::turnTo(DeviceOrientation orientation) {
    Quaternion pose = DevicePose::of(orientation);
    orientation_ = orientation;
    attitude_ = pose;
    // Taken from the same pose as the attitude, so the two agree: portrait gives about (0, -1, 0).
    // The rotation rate is left alone.
    acceleration_ = DevicePose::gravity(pose);
}

void InputDevice::shake() { shakeFramesLeft_ = kShakeFrames; }

// Each call uses up one frame of a running shake, so a second call in a frame would shorten it.
// From a count of 10 the jolts run +4, -4, +4 and so on down to -4 at 1, and add up to zero.
Vec3 InputDevice::takeAccelerationSample() {
    if (shakeFramesLeft_ <= 0) return acceleration_;
    // Back and forth along the device's x axis, a full swing every two frames.
    float jolt = (shakeFramesLeft_ % 2 == 0) ? kShakeJolt : -kShakeJolt;
    --shakeFramesLeft_;
    return acceleration_ + Vec3{jolt, 0, 0};
}

void InputDevice::typeText(std::string_view utf8) { typed_ += utf8; }

Vec2 InputDevice::takeScroll() {
    Vec2 notches = scroll_;
    scroll_ = {};
    return notches;
}

std::string InputDevice::takeTypedText() {
    std::string text;
    // The swap hands over the text and leaves `typed_` empty, so no character is delivered twice.
    text.swap(typed_);
    return text;
}

} // namespace eng
