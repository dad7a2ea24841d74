#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <vector>

namespace eng {

class Collider2D;
class Rigidbody2D;

// A touch that began or ended between two colliders, as Box2D reported it during a
// step (or while a collider was switched off). `a` is the collider at the lower
// address, so both orders of one pair give the same key.
struct ContactEvent {
    bool begin = true;
    bool sensor = false;
    Collider2D* keyA = nullptr;
    Collider2D* keyB = nullptr;
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB;
    std::vector<Vec2> points;
    Vec2 velocityA, velocityB;
};

} // namespace eng
