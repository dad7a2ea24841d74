#include "game/levels/chapter2/Logic131.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void Logic131::Update() {
    if (drag_.step(gameObject()) == OwnColliderDrag::Phase::Held) follow();
    if (eng::Input::pointerReleased() && standsOnPlacement() && !FrameSignals::solved()) FrameSignals::success();
}

void Logic131::follow() {
    if (!Placement) return;
    const eng::Vec3 p = DragDepth::pointerWorldPoint(kDepth);
    const eng::Vec3 place = Placement->transform().position();
    const bool near = eng::Vec3::distance(p, place) < minDist;
    if (circle) circle->setEnabled(!near);
    if (rb) {
        // Asleep on its place, it is also out of the simulation: moving a body's
        // transform wakes it, and gravity would pull it off the place.
        rb->setSimulated(!near);
        if (near) {
            rb->Sleep();
        } else {
            rb->WakeUp();
            rb->setVelocity({0, 0});  // held, it gathers no speed: let go, it falls from rest
        }
    }
    transform().setPosition(near ? place : p);
}

bool Logic131::standsOnPlacement() const {
    return Placement && transform().position() == Placement->transform().position();
}

ENGINE_REGISTER(Logic131, eng::Behaviour) {
    type.field("Placement", &Logic131::Placement);
    type.field("minDist", &Logic131::minDist);
    type.field("LevelChangeImage", &Logic131::LevelChangeImage);
    type.field("circle", &Logic131::circle);
    type.field("rb", &Logic131::rb);
}

} // namespace game
