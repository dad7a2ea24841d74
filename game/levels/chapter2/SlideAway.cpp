/*
 * Multiplies the world x by 1.1 per call, so 2 becomes 2.2, then 2.42, and -3 becomes -3.3; an x
 * of 0 never moves.
 */
#include "game/levels/chapter2/SlideAway.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void SlideAway::outwards(eng::GameObject& object) {
    eng::Transform& t = object.transform();
    const eng::Vec3 p = t.position();
    // The limit is in screen pixels, so the world position is projected before it is compared.
    const float screenX = DragDepth::screenPointOf(p).x;
    if (screenX < -kBeyond || screenX > eng::Camera::screenSize().x + kBeyond) return;
    t.setPosition({p.x * kStep, p.y, p.z});
}

} // namespace game
