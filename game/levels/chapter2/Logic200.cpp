/*
 * Counts button presses and signals success from Update at the third one.
 */
#include "game/levels/chapter2/Logic200.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

void Logic200::OnCounter() {
    ++Counter;
    // Switching the pressed button off keeps one button from being counted twice.
    PressedButton::disable();
}

void Logic200::Update() {
    if (Counter == kPresses && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic200, eng::Behaviour) {
    type.field("LevelChangeImage", &Logic200::LevelChangeImage);
    type.field("Counter", &Logic200::Counter);
    type.op("OnCounter", &Logic200::OnCounter);
}

} // namespace game
