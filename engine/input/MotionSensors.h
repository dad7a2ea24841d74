#pragma once
#include "engine/core/Quaternion.h"

#include <cstdint>

struct _SDL_Sensor;

namespace eng {

class InputDevice;

// The device's own accelerometer and gyroscope, where SDL reports them. Their readings
// replace the simulated ones; the attitude follows the gyroscope's rate of turn.
class MotionSensors {
public:
    MotionSensors();
    ~MotionSensors();
    MotionSensors(const MotionSensors&) = delete;
    MotionSensors& operator=(const MotionSensors&) = delete;

    bool any() const { return accelerometer_ || gyroscope_; }
    void readInto(InputDevice& device);

private:
    void readAccelerometer(InputDevice& device);
    void readGyroscope(InputDevice& device);

    bool initialised_ = false;
    _SDL_Sensor* accelerometer_ = nullptr;
    _SDL_Sensor* gyroscope_ = nullptr;
    std::uint64_t lastGyroTicks_ = 0;
};

} // namespace eng
