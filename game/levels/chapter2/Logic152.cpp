/*
 * Links three things: a finger that has found the pumpkin, a shake, and a timed star. The shake is
 * tested before followFinger() refreshes `pumpkin`, so the pumpkin must have been picked in an
 * earlier frame than the shake.
 */
#include "game/levels/chapter2/Logic152.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"
#include "game/levels/chapter2/ShakeFrame.h"

namespace game {

void Logic152::Update() {
    if (ShakeFrame::now() && pumpkin) {
        if (Star) Star->setActive(true);
        StartRoutine(showStarThenWin());
    }
    followFinger();
}

// Held over something else, the finger keeps what it had.
void Logic152::followFinger() {
    // Lifting the finger is the only thing here that clears the flag; sliding off the pumpkin does
    // not.
    if (!eng::Input::pointerHeld()) {
        pumpkin = false;
        return;
    }
    eng::GameObject* picked = PointerPick::underPointer().object.get();
    if (picked && picked->name() == "Pumpkin") pumpkin = true;
}

eng::Routine Logic152::showStarThenWin() {
    co_await eng::WaitSeconds{kStarTime};
    // The star is hidden before the win is signalled, so it is gone by the time success is
    // handled.
    if (Star) Star->setActive(false);
    FrameSignals::success();
}

ENGINE_REGISTER(Logic152, eng::Behaviour) {
    type.field("Pumpkin", &Logic152::Pumpkin);
    type.field("Star", &Logic152::Star);
    type.field("pumpkin", &Logic152::pumpkin);
}

} // namespace game
