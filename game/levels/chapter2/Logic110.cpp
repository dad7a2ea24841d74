/*
 * Runs two things that do not affect each other: Update lets the pointer carry objects chosen by
 * name, while the answer handlers colour the pressed button and report the result. Where the
 * carried things end up plays no part in winning; that comes only from OnRightAnswer, which
 * schedules Win.
 */
#include "game/levels/chapter2/Logic110.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

// Matches the start of the name, case included: "Apple2" can be carried, "GreenApple" cannot.
bool Logic110::carriable(std::string_view name) { return name.starts_with("Apple"); }

void Logic110::Update() {
    if (FrameSignals::solved()) return;
    if (eng::Input::pointerPressed()) {
        const eng::Ref<eng::GameObject> picked = PointerPick::underPointer().object;
        if (picked && carriable(picked->name())) carried = picked;
    }
    if (carried && eng::Input::pointerHeld()) DragDepth::drag(*carried, DragDepth::kDefault);
    if (eng::Input::pointerReleased()) carried = {};
}

void Logic110::OnRightAnswer() {
    // Once the level is solved, another right answer must not schedule a second win.
    if (FrameSignals::solved()) return;
    PressedButton::colourLabelOrImage(green);
    Invoke("Win", kWinDelay);
}

void Logic110::OnWrongAnswer() {
    PressedButton::colourLabelOrImage(red);
    FrameSignals::failure();
}

void Logic110::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic110, eng::Behaviour) {
    type.field("green", &Logic110::green);
    type.field("red", &Logic110::red);
    type.op("OnRightAnswer", &Logic110::OnRightAnswer);
    type.op("OnWrongAnswer", &Logic110::OnWrongAnswer);
    type.op("Win", &Logic110::Win);
}

} // namespace game
