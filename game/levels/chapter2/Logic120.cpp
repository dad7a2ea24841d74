/*
 * The two operations colour the pressed button, and the right one also raises the count that
 * Update() polls.
 */
#include "game/levels/chapter2/Logic120.h"

#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

void Logic120::OnRight() {
    PressedButton::colourImage(green);
    ++counter;
}

void Logic120::OnWrong() {
    FrameSignals::failure();
    PressedButton::colourImage(red);
}

void Logic120::Update() {
    // The count stays at five after the win, so solved() is what keeps success from being
    // signalled again.
    if (counter == kTarget && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic120, eng::Behaviour) {
    type.field("counter", &Logic120::counter);
    type.op("OnRight", &Logic120::OnRight);
    type.op("OnWrong", &Logic120::OnWrong);
}

} // namespace game
