/*
 * The right answer colours and disables its button, then schedules Win() by name. From then on
 * answered_ makes wrong answers do nothing, neither colour nor cost.
 */
#include "game/levels/chapter2/Logic125.h"

#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

void Logic125::OnRightAnswer() {
    PressedButton::colourImage(green);
    PressedButton::disable();
    // A further right answer is still coloured and disabled, but it starts no second timer.
    if (answered_) return;
    answered_ = true;
    Invoke("Win", kWinDelay);
}

void Logic125::OnWrongAnswer() {
    if (answered_) return;
    PressedButton::colourImage(red);
    FrameSignals::failure();
}

void Logic125::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic125, eng::Behaviour) {
    type.field("green", &Logic125::green);
    type.field("red", &Logic125::red);
    type.op("OnRightAnswer", &Logic125::OnRightAnswer);
    type.op("OnWrongAnswer", &Logic125::OnWrongAnswer);
    type.op("Win", &Logic125::Win);
}

} // namespace game
