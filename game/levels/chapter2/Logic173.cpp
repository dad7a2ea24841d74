/*
 * Carries the gift with the pointer and settles the handover in the collision callback. Update
 * holds isMoving from press to release and notes a release that ended a drag; OnCollisionStay2D
 * reads that note and starts giveSoon, which ends the level after a wait.
 */
#include "game/levels/chapter2/Logic173.h"

#include "engine/core/Collision2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void Logic173::Update() {
    // The note lasts until the next Update, so it reaches collision callbacks that run between the
    // two.
    releaseUnseen_ = false;
    if (eng::Input::pointerPressed()) {
        eng::GameObject* picked = PointerPick::underPointer().object.get();
        if (picked && picked->tag() == "Player") isMoving = true;
    }
    if (isMoving && Gift) DragDepth::drag(*Gift, DragDepth::kDefault);
    if (eng::Input::pointerReleased()) {
        // Must be read before isMoving is cleared; a release without a drag notes nothing.
        releaseUnseen_ = isMoving;
        isMoving = false;
    }
}

void Logic173::OnCollisionStay2D(const eng::Collision2D& collision) {
    if (given_ || !collision.gameObject || collision.gameObject->tag() != "Boy") return;
    if (!eng::Input::pointerReleased() && !releaseUnseen_) return;
    // Set before the wait, because the contact goes on reporting and would start giveSoon again.
    given_ = true;
    if (Happy) Happy->setActive(true);
    if (Sad) Sad->setActive(false);
    StartRoutine(giveSoon());
}

eng::Routine Logic173::giveSoon() {
    co_await eng::WaitSeconds{kWinDelay};
    if (Gift) Gift->setActive(false);
    FrameSignals::success();
}

ENGINE_REGISTER(Logic173, eng::Behaviour) {
    type.field("Happy", &Logic173::Happy);
    type.field("Sad", &Logic173::Sad);
    type.field("Gift", &Logic173::Gift);
    type.field("isMoving", &Logic173::isMoving);
}

} // namespace game
