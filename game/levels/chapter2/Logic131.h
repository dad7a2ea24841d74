#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/levels/chapter2/OwnColliderDrag.h"

namespace eng {
class CircleCollider2D;
class Rigidbody2D;
} // namespace eng

namespace game {

// Level 131: a body dragged by the finger. Near its place it sits there, its collider
// off and its body asleep; elsewhere it follows the finger with both working, and let
// go it falls. Any release while it sits on its place wins.
class Logic131 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;

    eng::Ref<eng::GameObject> Placement;
    float minDist = 0;
    eng::Ref<eng::GameObject> LevelChangeImage;
    eng::Ref<eng::CircleCollider2D> circle;
    eng::Ref<eng::Rigidbody2D> rb;

    void Update() override;

    bool standsOnPlacement() const;

private:
    void follow();

    OwnColliderDrag drag_;
};

} // namespace game
