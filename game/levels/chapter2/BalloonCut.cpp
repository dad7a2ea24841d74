/*
 * Filters a collision down to a balloon not yet cut, using the animator's own flag as the record.
 */
#include "game/levels/chapter2/BalloonCut.h"

#include "engine/anim/Animator.h"
#include "engine/core/Collision2D.h"
#include "engine/core/GameObject.h"

namespace game {

eng::GameObject* BalloonCut::cut(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject.get();
    if (!other || other->tag() != "Ballon") return nullptr;
    auto* animator = other->getComponent<eng::Animator>();
    if (!animator || animator->GetBool("Istrue")) return nullptr;
    // This makes the next collision with the same balloon return null.
    animator->SetBool("Istrue", true);
    return other;
}

} // namespace game
