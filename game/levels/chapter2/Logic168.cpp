/*
 * Swaps Monkey for MonkeySick on a shake, then starts the delayed win when a held finger is over
 * the sick one. The swap comes first, so both can happen in the same frame.
 */
#include "game/levels/chapter2/Logic168.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"
#include "game/levels/chapter2/ShakeFrame.h"

namespace game {

void Logic168::Update() {
    if (ShakeFrame::now()) {
        if (Monkey) Monkey->setActive(false);
        if (MonkeySick) MonkeySick->setActive(true);
    }
    if (!eng::Input::pointerHeld()) return;
    eng::GameObject* picked = PointerPick::underPointer().object.get();
    // Compared by identity, not by name. The null test keeps an empty pick from matching an unset
    // MonkeySick.
    if (picked && picked == MonkeySick.get()) StartRoutine(winSoon());
}

eng::Routine Logic168::winSoon() {
    co_await eng::WaitSeconds{kWinDelay};
    FrameSignals::success();
}

ENGINE_REGISTER(Logic168, eng::Behaviour) {
    type.field("Monkey", &Logic168::Monkey);
    type.field("MonkeySick", &Logic168::MonkeySick);
}

} // namespace game
