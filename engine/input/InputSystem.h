#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTracker.h"

#include <memory>

namespace eng {

class Application;
class InputDevice;
class MotionSensors;

// First in every frame: turns what the device reports into this frame's `Input`.
class InputSystem : public EngineSystem {
public:
    // `realSensors`: read the device's own accelerometer and gyroscope where SDL
    // reports them (never in headless runs, which must repeat exactly).
    explicit InputSystem(InputDevice& device, bool realSensors = false);
    ~InputSystem() override;

    void readInput(World& world) override;

    InputDevice& device() { return device_; }

private:
    Input::Frame nextFrame();
    ScreenOrientation screenOrientationFor(DeviceOrientation orientation) const;

    InputDevice& device_;
    TouchTracker tracker_;
    std::unique_ptr<MotionSensors> sensors_;
    Vec2 lastPointer_;
};

} // namespace eng
