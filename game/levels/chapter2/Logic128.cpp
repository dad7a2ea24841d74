/*
 * Each bird steps its own drag and, while held, compares its position with the pointer's. The
 * object's name decides whether a jump also wins.
 */
#include "game/levels/chapter2/Logic128.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void Logic128::Update() {
    if (drag_.step(gameObject()) != OwnColliderDrag::Phase::Held) return;
    const eng::Vec3 p = DragDepth::pointerWorldPoint(kDepth);
    // After a jump the distance is zero, so the finger must get more than 3 away again before the
    // next.
    if (eng::Vec3::distance(p, transform().position()) <= kJump) return;
    transform().setPosition(p);
    if (gameObject().name() != "Chicken") return;
    if (LevelChangeImage) LevelChangeImage->setActive(true);
    FrameSignals::success();
}

ENGINE_REGISTER(Logic128, eng::Behaviour) { type.field("LevelChangeImage", &Logic128::LevelChangeImage); }

} // namespace game
