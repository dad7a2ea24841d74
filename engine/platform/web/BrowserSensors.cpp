// The browser's motion and orientation events feed the device's sensors.
#ifdef __EMSCRIPTEN__
#include "engine/core/Log.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/web/BrowserMotion.h"

#include <emscripten/html5.h>

namespace eng {
namespace {

BrowserMotion& latest() {
    static BrowserMotion motion;
    return motion;
}

EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* e, void*) {
    std::optional<Vec3> reaction;
    std::optional<Vec3> rate;
    if (e->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY)
        reaction = Vec3{static_cast<float>(e->accelerationIncludingGravityX),
                        static_cast<float>(e->accelerationIncludingGravityY),
                        static_cast<float>(e->accelerationIncludingGravityZ)};
    if (e->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ROTATION_RATE)
        rate = BrowserMotion::rotationRate(e->rotationRateAlpha, e->rotationRateBeta, e->rotationRateGamma);
    latest().motion(reaction, rate);
    return EM_FALSE;
}

EM_BOOL onOrientation(int, const EmscriptenDeviceOrientationEvent* e, void*) {
    latest().orientation(e->alpha, e->beta, e->gamma);
    return EM_FALSE;
}

// Listens from the first frame with a window on; the events come between frames.
bool listen() {
    bool motion = emscripten_set_devicemotion_callback(nullptr, EM_TRUE, onMotion) == EMSCRIPTEN_RESULT_SUCCESS;
    bool orientation =
        emscripten_set_deviceorientation_callback(nullptr, EM_TRUE, onOrientation) == EMSCRIPTEN_RESULT_SUCCESS;
    if (!motion || !orientation) Log::info("input: the browser offers no motion or orientation events");
    return motion || orientation;
}

void readInto(InputDevice& device) {
    static const bool listening = listen();
    if (listening && latest().anyReading()) latest().applyTo(device);
}

[[maybe_unused]] const bool registered = (InputSystem::addSensorSource(readInto), true);

} // namespace
} // namespace eng
#endif
