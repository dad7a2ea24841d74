#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/input/DeviceOrientation.h"

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace eng {

class InputDevice;

// The phone on a desktop: the mouse (or a touch screen) is the finger, and keys stand
// in for what a desktop lacks. A key held adds a second finger mirrored about the
// window centre (pinch and spread); keys tilt, turn, shake, turn over and rotate the
// device. Fed with the window's SDL events; `update` runs once a frame.
class DesktopControls {
public:
    // Degrees per second the device turns while a tilt key is held.
    static constexpr float kTurnSpeed = 90.f;

    explicit DesktopControls(InputDevice& device);

    void handle(const SDL_Event& event);
    void update(float seconds);

    // Pressing the help key flips this.
    bool helpShown() const { return helpShown_; }
    // One line per control, for the help overlay.
    static std::vector<std::string> helpLines();

private:
    void onKey(const SDL_KeyboardEvent& key, bool down);
    void onMouseButton(const SDL_MouseButtonEvent& button, bool down);
    void onMouseMotion(const SDL_MouseMotionEvent& motion);
    void onFinger(const SDL_TouchFingerEvent& finger);
    void followSecondFinger();
    void holdPose(Quaternion pose);
    void turnTo(DeviceOrientation orientation);
    void turnOver();
    void syncTextEntry();

    InputDevice& device_;
    Vec2 mouse_;
    bool mouseDown_ = false;
    bool mirrorKey_ = false;
    Quaternion pose_;
    Quaternion poseBeforeTurnOver_;
    bool turnedOver_ = false;
    DeviceOrientation held_ = DeviceOrientation::Portrait;
    // Held tilt keys: +1 / -1 on the device's x, y and z axes.
    int turnX_ = 0, turnY_ = 0, turnZ_ = 0;
    bool helpShown_ = false;
    bool textEntry_ = true;  // SDL starts with text input on
    // SDL's finger ids to ours (1 upwards: finger 0 is the mouse's).
    std::map<long long, int> fingers_;
};

} // namespace eng
