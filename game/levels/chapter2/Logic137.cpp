/*
 * Drags the script's own object first and only then measures the carrot against its place, so the
 * distance test sees the positions after the drag.
 */
#include "game/levels/chapter2/Logic137.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void Logic137::Update() {
    if (drag_.step(gameObject()) == OwnColliderDrag::Phase::Held) transform().setPosition(DragDepth::pointerWorldPoint(kDepth));
    if (!place || !carrot) return;
    const eng::Vec3 target = place->transform().position();
    if (eng::Vec3::distance(carrot->transform().position(), target) < minDist) {
        // Snapping after the drag overrides the finger while the carrot is in reach. The distance
        // is then zero in later frames too, so solved() guards the signal.
        carrot->transform().setPosition(target);
        if (!FrameSignals::solved()) FrameSignals::success();
    }
}

ENGINE_REGISTER(Logic137, eng::Behaviour) {
    type.field("place", &Logic137::place);
    type.field("carrot", &Logic137::carrot);
    type.field("minDist", &Logic137::minDist);
}

} // namespace game
