/*
 * Makes two separate checks each frame: a shake swaps Still for Broken, and a press on the right
 * object starts the delayed win. The press is not tied to the shake, as no test is made of which
 * picture shows.
 */
#include "game/levels/chapter2/Logic171.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"
#include "game/levels/chapter2/ShakeFrame.h"

namespace game {

void Logic171::Update() {
    if (ShakeFrame::now()) {
        if (Still) Still->setActive(false);
        if (Broken) Broken->setActive(true);
    }
    if (!eng::Input::pointerPressed()) return;
    eng::GameObject* picked = PointerPick::underPointer().object.get();
    // Matched by name, so the object needs no field of its own.
    if (picked && picked->name() == "Building") StartRoutine(winSoon());
}

eng::Routine Logic171::winSoon() {
    co_await eng::WaitSeconds{kWinDelay};
    FrameSignals::success();
}

ENGINE_REGISTER(Logic171, eng::Behaviour) {
    type.field("Still", &Logic171::Still);
    type.field("Broken", &Logic171::Broken);
}

} // namespace game
