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

// The event's supportedFields is not filled in by the emscripten of Debian 12 (3.1.6), so
// the values speak for themselves: a field the browser leaves out arrives as zeros (or no
// number), which BrowserMotion leaves out.
EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* e, void*) {
    Vec3 reaction{static_cast<float>(e->accelerationIncludingGravityX),
                  static_cast<float>(e->accelerationIncludingGravityY),
                  static_cast<float>(e->accelerationIncludingGravityZ)};
    latest().motion(reaction, BrowserMotion::rotationRate(e->rotationRateAlpha, e->rotationRateBeta,
                                                          e->rotationRateGamma));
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
