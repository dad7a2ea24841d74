/*
 * Watches the phone's attitude once Check is set, a second after Start. Both flip and rock write
 * the turtle's rotation, and the later write in a frame stands, so their order in Update matters.
 */
#include "game/levels/chapter2/Logic169.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"

#include <algorithm>
#include <cmath>

namespace game {

void Logic169::Start() {
    eng::Input::gyro().setEnabled(true);
    StartRoutine(armSoon());
}

void Logic169::Update() {
    if (!Check || !TurtleSleep) return;
    const eng::Quaternion q = eng::Input::gyro().attitude();
    // With z and w near zero, x and y carry nearly all of the unit quaternion: (1, 0, 0, 0)
    // passes, while the identity, with w at 1, does not.
    if (std::fabs(q.z) < kTurnedOver && std::fabs(q.w) < kTurnedOver) flip();
    if (FrameSignals::solved()) return;
    rock();
}

void Logic169::flip() {
    if (auto* anim = TurtleSleep->getComponent<eng::Animator>()) anim->SetBool("Flip", true);
    TurtleSleep->transform().setEulerAngles({-80, 0, 0});
    StartRoutine(winSoon());
}

// Until the level is won this also replaces the pose a flip in the same frame set.
void Logic169::rock() {
    // A rate of 2 adds -0.6 degrees per frame. The stored angle itself is clamped, so turning back
    // shows at once instead of first working off an overshoot.
    rot = std::clamp(rot + kRockRate * eng::Input::gyro().rotationRate().y, -kMaxRock, kMaxRock);
    TurtleSleep->transform().setLocalEulerAngles({-90, rot, 0});
}

eng::Routine Logic169::armSoon() {
    co_await eng::WaitSeconds{kSettle};
    Check = true;
}

eng::Routine Logic169::winSoon() {
    co_await eng::WaitSeconds{kWinDelay};
    if (TurtleSleep) TurtleSleep->setActive(false);
    FrameSignals::success();
}

ENGINE_REGISTER(Logic169, eng::Behaviour) {
    type.field("TurtleSleep", &Logic169::TurtleSleep);
    type.field("Check", &Logic169::Check);
    type.field("rot", &Logic169::rot);
}

} // namespace game
