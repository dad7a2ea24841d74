/*
 * Lets a held finger take the torch, moves it while it is taken and hands it back to physics on
 * release. Taking sets isMoving and the rotation lock, and release clears both. Trigger contacts
 * are handled apart from the drag, so they count whether the torch is carried or falling.
 */
#include "game/levels/chapter2/Logic157.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {
namespace {

void show(const eng::Ref<eng::GameObject>& object) {
    if (object) object->setActive(true);
}

} // namespace

// Null without a torch or without a body on it, so each caller tests the result.
eng::Rigidbody2D* Logic157::torchBody() const { return Torch ? Torch->getComponent<eng::Rigidbody2D>() : nullptr; }

void Logic157::Update() {
    if (eng::Input::pointerHeld()) {
        eng::GameObject* picked = PointerPick::underPointer().object.get();
        // Tested while the finger is held, not just on the press, so a finger sliding onto the
        // torch takes it too.
        if (picked && picked->tag() == "Player") takeTorch(*picked);
    }
    eng::Rigidbody2D* body = torchBody();
    if (isMoving && Torch) {
        if (body) body->setGravityScale(1);
        DragDepth::drag(*Torch, DragDepth::kDefault);
    }
    if (eng::Input::pointerReleased()) {
        isMoving = false;
        if (body) body->RemoveAllConstraints();
    }
}

// Carried upright: no turning while the finger holds it.
void Logic157::takeTorch(eng::GameObject& torch) {
    isMoving = true;
    // Straightened before the freeze, because the freeze keeps whatever angle the torch has at
    // that moment.
    torch.transform().setLocalRotation(eng::Quaternion::identity());
    if (eng::Rigidbody2D* body = torchBody()) body->setConstraints(eng::RigidbodyConstraints2D::FreezeRotation);
}

void Logic157::OnTriggerEnter2D(eng::Collider2D& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Everything") {
        show(Fire);
        // Only this branch starts the win; the other two tags light their fire and leave the level
        // open.
        StartRoutine(winSoon());
    } else if (tag == "Teddy") {
        show(Fire1);
    } else if (tag == "Sofa") {
        show(Fire2);
    }
}

eng::Routine Logic157::winSoon() {
    co_await eng::WaitSeconds{kWinDelay};
    FrameSignals::success();
}

ENGINE_REGISTER(Logic157, eng::Behaviour) {
    type.field("Torch", &Logic157::Torch);
    type.field("Fire", &Logic157::Fire);
    type.field("Fire1", &Logic157::Fire1);
    type.field("Fire2", &Logic157::Fire2);
    type.field("isMoving", &Logic157::isMoving);
}

} // namespace game
