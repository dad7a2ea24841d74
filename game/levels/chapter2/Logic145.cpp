/*
 * Gathers finger travel in `position` during Update, trades each full amount for one opened doll,
 * and lets the answer buttons read the resulting `counter`. Frames without exactly two touches
 * leave the gathered travel as it is, so a spread can be made in several strokes.
 */
#include "game/levels/chapter2/Logic145.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

void Logic145::Update() {
    if (eng::Input::touchCount() != 2) return;
    const eng::Touch first = eng::Input::touch(0);
    const eng::Touch second = eng::Input::touch(1);
    position1 = first.position;
    position2 = second.position;
    const float apart = eng::Vec2::distance(position1, position2);
    // Each finger's latest movement is added once more to its position, to see whether the pair is
    // separating. Fingers at x 100 and 400 moving by -10 and +10 give 300 against 320, so 20 is
    // gathered. Closing or moving in parallel adds nothing and takes nothing away.
    const float apartNext =
        eng::Vec2::distance(position1 + first.deltaPosition, position2 + second.deltaPosition);
    if (apart < apartNext) position += first.deltaPosition.length() + second.deltaPosition.length();
    if (position > kSpreadPerDoll) openNextDoll();
}

// The last doll stays open: once all four are, further spreading counts no more, so
// the right answer keeps winning.
void Logic145::openNextDoll() {
    // Cleared whole, so travel beyond the threshold is not carried over: 1215 gathered opens one
    // doll and leaves 0.
    position = 0;
    if (counter >= kDolls) return;
    eng::Animator* dolls[kDolls] = {anim.get(), anim1.get(), anim2.get(), anim3.get()};
    // A doll without an animator is still counted, so an unset reference does not block the level.
    if (eng::Animator* doll = dolls[counter]) doll->Play("Doll", 0, 0.f);
    ++counter;
}

void Logic145::OnRight() {
    if (counter == kDolls) {
        PressedButton::colourLabelOrImage(green);
        FrameSignals::success();
    } else {
        PressedButton::colourLabelOrImage(red);
        FrameSignals::failure();
    }
}

void Logic145::OnWrong() {
    FrameSignals::failure();
    PressedButton::colourLabelOrImage(red);
}

ENGINE_REGISTER(Logic145, eng::Behaviour) {
    type.field("counter", &Logic145::counter);
    type.field("BusScaleSpeed", &Logic145::BusScaleSpeed);
    type.field("Bus", &Logic145::Bus);
    type.field("anim", &Logic145::anim);
    type.field("anim1", &Logic145::anim1);
    type.field("anim2", &Logic145::anim2);
    type.field("anim3", &Logic145::anim3);
    type.field("position", &Logic145::position);
    type.op("OnRight", &Logic145::OnRight);
    type.op("OnWrong", &Logic145::OnWrong);
}

} // namespace game
