/*
 * Lets the pointer drag whatever it picks and shows a button once three objects are far enough
 * from Parent. The distances are measured before this frame's drag is applied, so a move counts
 * from the next frame on.
 */
#include "game/levels/chapter2/Logic198.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {
namespace {

// Both references must be set, since they are used without a test.
float apart(const eng::Ref<eng::GameObject>& a, const eng::Ref<eng::GameObject>& b) {
    return eng::Vec3::distance(a->transform().position(), b->transform().position());
}

} // namespace

// The reference tests come first, so apart is never called on an empty one; a missing object means
// not uncovered.
bool Logic198::uncovered() const {
    return Parent && M1 && M2 && M3 && apart(Parent, M1) > kNear && apart(Parent, M2) > kNear &&
           apart(Parent, M3) > kFar;
}

void Logic198::Update() {
    // Once shown, the button stays up here even if an object is dragged back.
    if (uncovered() && button) button->gameObject().setActive(true);
    if (eng::Input::pointerPressed()) {
        if (const PointerPick pick = PointerPick::underPointer()) {
            Box = pick.object;
            isMoving = true;
        }
    }
    if (eng::Input::pointerHeld() && isMoving && Box) DragDepth::drag(*Box, kDepth);
    if (eng::Input::pointerReleased()) isMoving = false;
}

void Logic198::Check() { FrameSignals::success(); }

ENGINE_REGISTER(Logic198, eng::Behaviour) {
    type.field("Parent", &Logic198::Parent);
    type.field("M1", &Logic198::M1);
    type.field("M2", &Logic198::M2);
    type.field("M3", &Logic198::M3);
    type.field("button", &Logic198::button);
    type.field("isMoving", &Logic198::isMoving);
    type.field("Box", &Logic198::Box);
    type.op("Check", &Logic198::Check);
}

} // namespace game
