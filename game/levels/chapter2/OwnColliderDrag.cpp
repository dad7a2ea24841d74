/*
 * Tracks one object's drag across frames and reports its phase.
 */
#include "game/levels/chapter2/OwnColliderDrag.h"

#include "engine/input/Input.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

OwnColliderDrag::Phase OwnColliderDrag::step(const eng::GameObject& self) {
    if (eng::Input::pointerPressed() && PointerPick::underPointer().collider.get() == &self) dragging_ = true;
    if (!dragging_) return Phase::Idle;
    // Release is tested before hold, so the frame that ends the drag reports Released once and
    // later frames are Idle.
    if (eng::Input::pointerReleased()) {
        dragging_ = false;
        return Phase::Released;
    }
    return eng::Input::pointerHeld() ? Phase::Held : Phase::Idle;
}

} // namespace game
