/*
 * Colours the pressed answer button and leads to the win in two ways. Outside the counting scene a
 * right answer schedules Win directly. Inside it the answer only raises counter, and Update
 * schedules Win once the count stands at ten.
 */
#include "game/levels/chapter2/Logic107.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

void Logic107::OnRightAnswer() {
    PressedButton::colourLabelOrImage(green);
    // Nothing is scheduled here in the counting scene: after nine right answers no win is pending
    // yet.
    if (world().activeSceneIndex() == kCountingSceneIndex)
        ++counter;
    else
        Invoke("Win", 1.f);
}

void Logic107::OnWrongAnswer() {
    FrameSignals::failure();
    PressedButton::colourLabelOrImage(red);
}

void Logic107::Update() {
    // One pending win at a time: the signal repeats while the count holds.
    if (counter == kRightAnswersToCount && !IsInvoking("Win")) Invoke("Win", 1.f);
}

void Logic107::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic107, eng::Behaviour) {
    type.field("counter", &Logic107::counter);
    type.op("OnRightAnswer", &Logic107::OnRightAnswer);
    type.op("OnWrongAnswer", &Logic107::OnWrongAnswer);
    type.op("Win", &Logic107::Win);
}

} // namespace game
