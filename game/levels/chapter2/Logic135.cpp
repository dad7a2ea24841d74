/*
 * Counts right presses in the button handler and leaves the win to Update, so the fourth press
 * wins at the next Update.
 */
#include "game/levels/chapter2/Logic135.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

void Logic135::OnRightAnswer() {
    PressedButton::colourLabelOrImage(green);
    ++counter;
}

void Logic135::OnWrongAnswer() {
    FrameSignals::failure();
    PressedButton::colourLabelOrImage(red);
}

void Logic135::Update() {
    // The count stays at four after the fourth press, so solved() is what stops success from being
    // signalled again in later frames.
    if (counter == kTarget && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic135, eng::Behaviour) {
    type.field("LevelChangeImage", &Logic135::LevelChangeImage);
    type.field("counter", &Logic135::counter);
    type.op("OnRightAnswer", &Logic135::OnRightAnswer);
    type.op("OnWrongAnswer", &Logic135::OnWrongAnswer);
}

} // namespace game
