#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTracker.h"

#include <functional>
#include <memory>

namespace eng {

class Application;
class DesktopControls;
class InputDevice;
class InputHelpOverlay;
class MotionSensors;

// First in every frame: turns what the device reports into this frame's `Input`.
class InputSystem : public EngineSystem {
public:
    // `desktop`: the window's mouse and keys drive the device, and its own
    // accelerometer and gyroscope are read where SDL reports them (never in headless
    // runs, which must repeat exactly).
    explicit InputSystem(InputDevice& device, bool desktop = false);
    ~InputSystem() override;

    void readInput(World& world) override;

    // A platform's own sensors beyond SDL's (a browser's motion events): read into the
    // device every frame of a run with a window, after the desktop controls.
    using SensorSource = std::function<void(InputDevice&)>;
    static void addSensorSource(SensorSource source);

    InputDevice& device() { return device_; }

private:
    Input::Frame nextFrame();
    ScreenOrientation screenOrientationFor(DeviceOrientation orientation) const;

    InputDevice& device_;
    TouchTracker tracker_;
    std::unique_ptr<MotionSensors> sensors_;
    std::unique_ptr<DesktopControls> desktop_;
    std::unique_ptr<InputHelpOverlay> help_;
    int windowListener_ = 0;
    Vec2 lastPointer_;
};

} // namespace eng
