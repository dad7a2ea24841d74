/*
 * Colours the pressed button's image for either answer and counts the right ones, while Update()
 * turns the fifth into the success signal. Both colours and the count are registered as fields.
 */
#include "game/levels/chapter2/Logic124.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

void Logic124::OnRightAnswer() {
    PressedButton::colourImage(green);
    ++counter;
}

void Logic124::OnWrongAnswer() {
    PressedButton::colourImage(red);
    FrameSignals::failure();
}

void Logic124::Update() {
    // Runs in every frame with the count still at five, so solved() keeps the signal from being
    // repeated.
    if (counter == kTarget && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic124, eng::Behaviour) {
    type.field("red", &Logic124::red);
    type.field("green", &Logic124::green);
    type.field("counter", &Logic124::counter);
    type.field("LevelChangeImage", &Logic124::LevelChangeImage);
    type.op("OnRightAnswer", &Logic124::OnRightAnswer);
    type.op("OnWrongAnswer", &Logic124::OnWrongAnswer);
}

} // namespace game
