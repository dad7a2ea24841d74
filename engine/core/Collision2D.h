#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <vector>

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What a behaviour is told of a contact: the other object and where they touch.
struct Collision2D {
    Ref<GameObject> gameObject;    // the other object
    Ref<Collider2D> collider;      // the other collider
    Ref<Collider2D> otherCollider; // this object's collider
    Ref<Rigidbody2D> rigidbody;    // the other body, if any
    std::vector<Vec2> contacts;
    Vec2 relativeVelocity;
};

} // namespace eng
