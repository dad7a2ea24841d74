/*
 * Moves the rock before running the inherited keypad update each frame, and judges the typed
 * digits in Check. Check looks only at the digits, so where the rock lies has no bearing on the
 * verdict.
 */
#include "game/levels/chapter2/Logic156.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void Logic156::Update() {
    moveRock();
    KeypadLogic::Update();
}

void Logic156::moveRock() {
    if (eng::Input::pointerPressed()) {
        eng::GameObject* picked = PointerPick::underPointer().collider.get();
        if (picked && picked->name() == "Rock") isMoving = true;
    }
    // The flag outlasts the press, so the drag goes on even when the finger runs ahead of the
    // rock.
    if (isMoving && Rock) DragDepth::drag(*Rock, kRockDepth);
    if (eng::Input::pointerReleased()) isMoving = false;
}

void Logic156::Check() {
    if (entered("40")) {
        if (Rock) Rock->setActive(false);
        FrameSignals::success();
    } else {
        FrameSignals::failure();
    }
}

ENGINE_REGISTER(Logic156, KeypadLogic) {
    type.field("isMoving", &Logic156::isMoving);
    type.field("Rock", &Logic156::Rock);
    type.op("Check", &Logic156::Check);
}

} // namespace game
