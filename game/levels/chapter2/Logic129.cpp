/*
 * Splits the drag into placing the sign while it is held and judging it when it is let go.
 * Snapping copies the place's exact position, and standsOnPlacement() depends on that copy. Once
 * the level is solved, neither step does anything.
 */
#include "game/levels/chapter2/Logic129.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void Logic129::Update() {
    switch (drag_.step(gameObject())) {
    case OwnColliderDrag::Phase::Held: follow(); break;
    case OwnColliderDrag::Phase::Released: letGo(); break;
    case OwnColliderDrag::Phase::Idle: break;
    }
}

void Logic129::follow() {
    if (FrameSignals::solved() || !Placement) return;
    const eng::Vec3 p = DragDepth::pointerWorldPoint(kDepth);
    const eng::Vec3 place = Placement->transform().position();
    // With a minDist of 1, a finger 0.8 away puts the sign on the place, and at 1.2 the sign
    // follows the finger again. With 0 it never snaps.
    transform().setPosition(eng::Vec3::distance(p, place) < minDist ? place : p);
}

bool Logic129::standsOnPlacement() const {
    return Placement && transform().position() == Placement->transform().position();
}

void Logic129::letGo() {
    if (FrameSignals::solved() || !standsOnPlacement()) return;
    if (gameObject().name() == "Sign 2")
        FrameSignals::success();
    else
        FrameSignals::failure();
}

ENGINE_REGISTER(Logic129, eng::Behaviour) {
    type.field("Placement", &Logic129::Placement);
    type.field("minDist", &Logic129::minDist);
}

} // namespace game
