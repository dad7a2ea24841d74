/*
 * Joins a timed routine and a per-frame drag through the animator's "Press" flag. Update sets the
 * flag from the distance between piece and gap, and timedCheck reads it once, eight seconds after
 * Start.
 */
#include "game/levels/chapter2/Logic166.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void Logic166::Start() { StartRoutine(timedCheck()); }

eng::Routine Logic166::timedCheck() {
    co_await eng::WaitSeconds{kBeforePlay};
    if (anim) anim->Play("Play", 0, 0.f);
    co_await eng::WaitSeconds{kPlaying};
    if (anim && anim->GetBool("Press"))
        FrameSignals::success();
    else
        FrameSignals::failure();
}

void Logic166::Update() {
    if (eng::Input::pointerHeld()) {
        if (const PointerPick pick = PointerPick::underPointer(); pick.objectNamed("Bridge")) {
            isMoving = true;
            box = pick.object;
        }
    }
    if (isMoving && box) DragDepth::drag(*box, kDepth);
    if (eng::Input::pointerReleased()) {
        isMoving = false;
        // Once the animator's object is left of x = -1, letting go sends the piece to a fixed
        // spot, even out of the gap. This comes before the gap test, which then measures from the
        // new position.
        if (Place && box && anim && anim->transform().position().x < kTooLateX) box->transform().setPosition(kBack);
    }
    if (Place && box) {
        const eng::Vec3 gap = Place->transform().position();
        const bool inGap = eng::Vec3::distance(box->transform().position(), gap) < kSnap;
        // Runs after the drag and so overrides it: within 0.5 the piece sits in the gap even while
        // held, and comes free when the finger takes it farther off.
        if (inGap) box->transform().setPosition(gap);
        if (anim) anim->SetBool("Press", inGap);
    }
}

ENGINE_REGISTER(Logic166, eng::Behaviour) {
    type.field("Place", &Logic166::Place);
    type.field("anim", &Logic166::anim);
    type.field("box", &Logic166::box);
    type.field("isMoving", &Logic166::isMoving);
}

} // namespace game
