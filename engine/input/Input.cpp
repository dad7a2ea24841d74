/*
 * Keeps the current input in one global record and answers queries straight from it. `publish`
 * replaces the frame part whole, so its values hold until the next publish or reset. The
 * gyroscope, the autorotate permissions and the text entry flag sit outside the frame and survive
 * publishing.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <string>

namespace eng {
namespace {

struct InputGlobals {
    Input::Frame frame;
    Gyroscope gyro;
    bool landscapeLeft = false;
    bool landscapeRight = false;
    bool textEntry = false;
};

// Built on first use, so code that runs during static initialization can already call into
// `Input`.
InputGlobals& globals() {
    static InputGlobals g;
    return g;
}

} // namespace

bool Input::pointerPressed() { return globals().frame.pointerPressed; }
bool Input::pointerHeld() { return globals().frame.pointerHeld; }
bool Input::pointerReleased() { return globals().frame.pointerReleased; }
Vec2 Input::pointerPosition() { return globals().frame.pointerPosition; }
Vec2 Input::pointerDelta() { return globals().frame.pointerDelta; }
Vec2 Input::mouseScrollDelta() { return globals().frame.scrollDelta; }

int Input::touchCount() { return static_cast<int>(globals().frame.touches.size()); }

Touch Input::touch(int index) {
    const auto& touches = globals().frame.touches;
    // Returned by copy, so it stays valid after the next publish, unlike a reference to an element
    // of `touches()`.
    if (index >= 0 && index < static_cast<int>(touches.size())) return touches[index];
    Log::error("Input::touch(" + std::to_string(index) + "): only " + std::to_string(touches.size()) +
               " touches this frame");
    Touch none;
    none.phase = TouchPhase::Canceled;
    return none;
}

const std::vector<Touch>& Input::touches() { return globals().frame.touches; }

Vec3 Input::acceleration() { return globals().frame.acceleration; }
Gyroscope& Input::gyro() { return globals().gyro; }
DeviceOrientation Input::deviceOrientation() { return globals().frame.deviceOrientation; }

bool Input::autorotateToLandscapeLeft() { return globals().landscapeLeft; }
bool Input::autorotateToLandscapeRight() { return globals().landscapeRight; }
void Input::setAutorotateToLandscapeLeft(bool allowed) { globals().landscapeLeft = allowed; }
void Input::setAutorotateToLandscapeRight(bool allowed) { globals().landscapeRight = allowed; }
ScreenOrientation Input::screenOrientation() { return globals().frame.screenOrientation; }

const std::string& Input::inputString() { return globals().frame.inputString; }
bool Input::textEntryActive() { return globals().textEntry; }
void Input::setTextEntryActive(bool active) { globals().textEntry = active; }

void Input::publish(Frame frame) { globals().frame = std::move(frame); }
const Input::Frame& Input::frame() { return globals().frame; }

// Also switches the gyroscope off and withdraws both autorotate permissions, so whoever needs them
// has to set them again.
void Input::reset() { globals() = InputGlobals{}; }

} // namespace eng
