/*
 * Turns a press into either a win through the switch or a hold on the object in Box, which then
 * tilts until release. The tilt is worked out afresh from the finger's position each frame, so it
 * does not build up.
 */
#include "game/levels/chapter2/Logic159.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

#include <algorithm>
#include <cmath>

namespace game {

// At (300, 400) the length is 500 and n is 0.6, so 0.1 * 40 = 4 is cut to 1 degree. Only n between
// 0.475 and 0.525 gives less than the full tilt. The length test avoids dividing by zero at (0,
// 0).
float Logic159::tiltFor(eng::Vec2 screen) {
    const float length = std::sqrt(screen.x * screen.x + screen.y * screen.y);
    const float n = length > 0 ? screen.x / length : 0;
    return std::clamp((n - 0.5f) * kWobble, -kMostTilt, kMostTilt);
}

void Logic159::Update() {
    if (eng::Input::pointerPressed()) {
        if (const PointerPick pick = PointerPick::underPointer()) {
            if (pick.objectNamed("Switch")) {
                pick.object->setActive(false);
                FrameSignals::success();
            } else {
                isMoving = true;
                Box = pick.object;
            }
        }
    }
    if (eng::Input::pointerHeld() && isMoving && Box)
        Box->transform().setLocalEulerAngles({0, 0, tiltFor(eng::Input::pointerPosition())});
    if (eng::Input::pointerReleased()) isMoving = false;
}

ENGINE_REGISTER(Logic159, eng::Behaviour) {
    type.field("isMoving", &Logic159::isMoving);
    type.field("Box", &Logic159::Box);
}

} // namespace game
