/*
 * Runs on two timed calls: the start locks the answer button and schedules its unlocking, and
 * pressing it schedules the success signal. Both timers name their method in a string, so renaming
 * a method means changing its string too.
 */
#include "game/levels/chapter2/Logic115.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "game/flow/FrameSignals.h"

namespace game {

void Logic115::Start() {
    if (button) button->setInteractable(false);
    Invoke("WakeUp", kWakeSeconds);
}

void Logic115::WakeUp() {
    if (button) button->setInteractable(true);
}

void Logic115::Select() {
    if (anim) anim->SetBool("Right", true);
    Invoke("Win", kWinDelay);
}

// Goes straight to the failure signal and leaves the wake-up timer running.
void Logic115::Wrong() { FrameSignals::failure(); }

void Logic115::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic115, eng::Behaviour) {
    type.field("anim", &Logic115::anim);
    type.field("button", &Logic115::button);
    type.op("Select", &Logic115::Select);
    type.op("Wrong", &Logic115::Wrong);
    type.op("WakeUp", &Logic115::WakeUp);
    type.op("Win", &Logic115::Win);
}

} // namespace game
