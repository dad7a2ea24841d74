/*
 * Passes the bus to the pinch step until its scale is small enough, then sets passed, which ends
 * the pinching, and starts the delayed win.
 */
#include "game/levels/chapter2/Logic162.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PinchStep.h"

namespace game {

void Logic162::Update() {
    if (!Bus) return;
    eng::Transform& bus = Bus->transform();
    if (!passed) PinchStep::apply(bus, BusScaleSpeed, position1, position2);
    // Tested every frame: each frame below the mark starts its own wait for the same win.
    if (bus.localScale().length() < kSmallEnough) {
        // The length takes in all the axes: a uniform scale of 102 gives about 176.7 and gets
        // here, while 103 gives about 178.4 and does not.
        passed = true;
        if (anim) anim->SetBool("New Animation", true);
        StartRoutine(winSoon());
    }
}

eng::Routine Logic162::winSoon() {
    co_await eng::WaitSeconds{kWinDelay};
    FrameSignals::success();
}

ENGINE_REGISTER(Logic162, eng::Behaviour) {
    type.field("BusScaleSpeed", &Logic162::BusScaleSpeed);
    type.field("Bus", &Logic162::Bus);
    type.field("anim", &Logic162::anim);
    type.field("passed", &Logic162::passed);
}

} // namespace game
