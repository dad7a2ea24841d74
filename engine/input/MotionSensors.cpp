/*
 * Opens the first accelerometer and gyroscope that SDL can provide and copies their readings into
 * an InputDevice on each readInto. The accelerometer sets the acceleration and, when the pose can
 * be told, the orientation. The gyroscope sets the rotation rate and turns the attitude by rate
 * times elapsed time. With neither sensor open, readInto leaves the device untouched.
 */
#include "engine/input/MotionSensors.h"

#include "engine/core/Log.h"
#include "engine/input/DevicePose.h"
#include "engine/input/InputDevice.h"

#include <SDL.h>

#include <cmath>

namespace eng {

MotionSensors::MotionSensors() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        Log::info(std::string("input: no motion sensors (") + SDL_GetError() + "); the keys simulate them");
        return;
    }
    initialised_ = true;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        SDL_SensorType type = SDL_SensorGetDeviceType(i);
        // A failed open leaves the pointer null, so a later sensor of the same type still gets its
        // chance.
        if (type == SDL_SENSOR_ACCEL && !accelerometer_) accelerometer_ = SDL_SensorOpen(i);
        if (type == SDL_SENSOR_GYRO && !gyroscope_) gyroscope_ = SDL_SensorOpen(i);
    }
    if (accelerometer_) Log::info("input: using the device's accelerometer");
    if (gyroscope_) Log::info("input: using the device's gyroscope");
}

MotionSensors::~MotionSensors() {
    // Sensors are closed before their subsystem quits, and the quit only balances an
    // initialisation that succeeded.
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (gyroscope_) SDL_SensorClose(gyroscope_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void MotionSensors::readInto(InputDevice& device) {
    if (!any()) return;
    SDL_SensorUpdate();
    readAccelerometer(device);
    readGyroscope(device);
}

void MotionSensors::readAccelerometer(InputDevice& device) {
    float v[3];
    if (!accelerometer_ || SDL_SensorGetData(accelerometer_, v, 3) != 0) return;
    // SDL gives the reaction to gravity in m/s^2 (upright: +9.8 on y); we report the pull in g.
    Vec3 g{-v[0] / SDL_STANDARD_GRAVITY, -v[1] / SDL_STANDARD_GRAVITY, -v[2] / SDL_STANDARD_GRAVITY};
    device.setAcceleration(g);
    DeviceOrientation seen = DevicePose::classify(g);
    // An unclear pose keeps the last known orientation.
    if (seen != DeviceOrientation::Unknown) device.setOrientation(seen);
}

void MotionSensors::readGyroscope(InputDevice& device) {
    float v[3];
    if (!gyroscope_ || SDL_SensorGetData(gyroscope_, v, 3) != 0) return;
    Vec3 rate{v[0], v[1], v[2]};
    device.setRotationRate(rate);
    std::uint64_t now = SDL_GetTicks64();
    // The first reading has no earlier tick, so it counts as 0 seconds and turns nothing. Later, 2
    // rad/s over 16 ms gives 0.032 rad, about 1.83 degrees.
    float seconds = lastGyroTicks_ ? static_cast<float>(now - lastGyroTicks_) / 1000.f : 0.f;
    lastGyroTicks_ = now;
    float angle = rate.length() * seconds;
    // Also keeps a zero-length axis out of angleAxis.
    if (angle <= 0) return;
    constexpr float radToDeg = 57.29578f;
    // The rate is about the device's own axes, so the turn is applied on the device side.
    device.setAttitude(device.attitude() * Quaternion::angleAxis(angle * radToDeg, rate));
}

} // namespace eng
