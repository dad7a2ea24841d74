/*
 * Tints the pressed answer button with this level's green or red, then raises the frame signal
 * that belongs to the outcome. The right answer uses successWithoutNext in place of the usual
 * success.
 */
#include "game/levels/chapter2/Logic185.h"

#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

void Logic185::OnRightAnswer() {
    PressedButton::colourImage(green);
    FrameSignals::successWithoutNext();
}

void Logic185::OnWrongAnswer() {
    PressedButton::colourImage(red);
    FrameSignals::failure();
}

ENGINE_REGISTER(Logic185, eng::Behaviour) {
    type.field("green", &Logic185::green);
    type.field("red", &Logic185::red);
    type.field("counter", &Logic185::counter);
    type.op("OnRightAnswer", &Logic185::OnRightAnswer);
    type.op("OnWrongAnswer", &Logic185::OnWrongAnswer);
}

} // namespace game
