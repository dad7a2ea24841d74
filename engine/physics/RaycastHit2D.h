#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What a 2D ray cast or pick found. Reads false when it found nothing.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;      // the body the collider belongs to, if any
    Ref<GameObject> colliderObject;  // the collider's own object
    Ref<GameObject> bodyObject;      // the body's object, or the collider's own without a body
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast's length; 0 when the ray starts inside

    explicit operator bool() const { return static_cast<bool>(collider); }
};

} // namespace eng
