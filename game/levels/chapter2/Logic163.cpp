/*
 * Keeps a number that Plus and Minus change and Check judges, next to a gyro watch that reverses
 * gravity under Parent. Play stays false until the opening wait is over, and Update does nothing
 * before that. The verdict depends on the number alone, not on the phone having been turned.
 */
#include "game/levels/chapter2/Logic163.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/flow/FrameSignals.h"

#include <cmath>
#include <string>

namespace game {

void Logic163::Start() {
    // Switched on before the wait, so the gyro has been running for a second when Update first
    // reads it.
    eng::Input::gyro().setEnabled(true);
    StartRoutine(armSoon());
}

// Upside down in portrait the attitude's four components add up to about zero.
void Logic163::Update() {
    if (!Play || !Parent) return;
    eng::Quaternion q = eng::Input::gyro().attitude();
    // The identity attitude adds up to 1 and stops here; (0, 0.7, -0.7, 0) adds up to 0 and goes
    // on.
    if (std::fabs(q.x + q.y + q.z + q.w) >= kReach) return;
    eng::Transform& parent = Parent->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        // Only direct children are visited, not bodies deeper down.
        auto* body = parent.child(i)->gameObject().getComponent<eng::Rigidbody2D>();
        if (!body) continue;
        body->setGravityScale(-1);
    }
}

void Logic163::Plus() {
    ++answer;
    showAnswer();
}

void Logic163::Minus() {
    --answer;
    showAnswer();
}

void Logic163::Check() {
    if (answer == kRightAnswer)
        StartRoutine(winSoon());
    else
        FrameSignals::failure();
}

void Logic163::showAnswer() {
    // The label is written only after a plus or minus, so until then the scene's own text stands.
    if (answerText) answerText->text = std::to_string(answer);
}

eng::Routine Logic163::armSoon() {
    co_await eng::WaitSeconds{kSettle};
    Play = true;
}

eng::Routine Logic163::winSoon() {
    co_await eng::WaitSeconds{kWinDelay};
    if (Parent) Parent->setActive(false);
    FrameSignals::success();
}

ENGINE_REGISTER(Logic163, eng::Behaviour) {
    type.field("Parent", &Logic163::Parent);
    type.field("answerText", &Logic163::answerText);
    type.field("answer", &Logic163::answer);
    type.op("Plus", &Logic163::Plus);
    type.op("Minus", &Logic163::Minus);
    type.op("Check", &Logic163::Check);
}

} // namespace game
