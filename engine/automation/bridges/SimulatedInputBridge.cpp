// Plugs the input module's simulated device into the automation.
#include "engine/automation/AutomationPorts.h"
#include "engine/input/InputDevice.h"

#include <array>
#include <utility>

namespace eng {
namespace {

// Names must match exactly, in lower case with hyphens; any other text gives Unknown instead of an
// error.
DeviceOrientation orientationNamed(std::string_view name) {
    static const std::array<std::pair<std::string_view, DeviceOrientation>, 6> names{{
        {"portrait", DeviceOrientation::Portrait},
        {"portrait-upside-down", DeviceOrientation::PortraitUpsideDown},
        {"landscape-left", DeviceOrientation::LandscapeLeft},
        {"landscape-right", DeviceOrientation::LandscapeRight},
        {"face-up", DeviceOrientation::FaceUp},
        {"face-down", DeviceOrientation::FaceDown},
    }};
    for (auto& [text, orientation] : names)
        if (text == name) return orientation;
    return DeviceOrientation::Unknown;
}

// Passes the automation's input on to the one simulated device. It keeps no state of its own, so
// which fingers are down is known only to the device.
class SimulatedInput : public AutomationInput {
public:
    void press(int finger, Vec2 screen) override { device().fingerDown(finger, screen); }
    void moveTo(int finger, Vec2 screen) override { device().fingerMove(finger, screen); }
    void release(int finger) override { device().fingerUp(finger); }
    void setAcceleration(Vec3 g) override { device().setAcceleration(g); }
    void setAttitude(Quaternion attitude) override { device().setAttitude(attitude); }
    void setRotationRate(Vec3 rate) override { device().setRotationRate(rate); }
    // The device is held still that way up: its gravity and attitude follow.
    void setOrientation(std::string_view orientation) override { device().turnTo(orientationNamed(orientation)); }
    void shake() override { device().shake(); }
    // The device's own constant, so a script that waits for a shake to end stays in step with it.
    int shakeFrames() const override { return InputDevice::kShakeFrames; }
    void typeText(std::string_view text) override { device().typeText(text); }

private:
    // Looked up on each call, so creating this object during program start does not touch the
    // device yet.
    static InputDevice& device() { return InputDevice::simulated(); }
};

// The variable exists for its initializer, which runs during static initialization and hands the
// adapter to the ports, which own it from then on.
[[maybe_unused]] const bool plugged = [] {
    AutomationPorts::instance().setInput(std::make_unique<SimulatedInput>());
    return true;
}();

} // namespace
} // namespace eng
