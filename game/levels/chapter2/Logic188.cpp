/*
 * Lets the pointer drag a box while two answer handlers judge the level. A press on the box sets
 * isMoving, held frames read it to move the box, and a release clears it. A right answer reaches
 * the success signal through a delayed Win, a wrong one fails at once.
 */
#include "game/levels/chapter2/Logic188.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

void Logic188::Update() {
    if (FrameSignals::solved()) return;
    if (eng::Input::pointerPressed()) {
        eng::GameObject* picked = PointerPick::underPointer().object.get();
        if (picked && picked->name() == "Box") isMoving = true;
    }
    if (eng::Input::pointerHeld() && isMoving && Box) DragDepth::drag(*Box, DragDepth::kDefault);
    if (eng::Input::pointerReleased()) isMoving = false;
}

void Logic188::OnRightAnswer() {
    PressedButton::colourLabelOrImage(green);
    // Nothing here signals success until Win runs a second later, so Update can still drag the box
    // meanwhile.
    Invoke("Win", kWinDelay);
}

void Logic188::OnWrongAnswer() {
    PressedButton::colourLabelOrImage(red);
    FrameSignals::failure();
}

void Logic188::Win() {
    if (Box) Box->setActive(false);
    FrameSignals::success();
}

ENGINE_REGISTER(Logic188, eng::Behaviour) {
    type.field("isMoving", &Logic188::isMoving);
    type.field("Box", &Logic188::Box);
    type.field("green", &Logic188::green);
    type.field("red", &Logic188::red);
    type.op("OnRightAnswer", &Logic188::OnRightAnswer);
    type.op("OnWrongAnswer", &Logic188::OnWrongAnswer);
    type.op("Win", &Logic188::Win);
}

} // namespace game
