#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Vector.h"

#include <optional>

namespace eng {

class Rigidbody2D;

// Lets the pointer pick up the body of its object and carry it. While held, the body
// chases the point under the pointer at up to `maxSpeed` with its gravity off, so it
// still collides with what lies on the way; let go, it keeps its last velocity (a quick
// flick throws it) and falls again. `onPickUp` and `onDrop` run as it is taken and let
// go. Needs a Rigidbody2D, a 2D collider and a main camera.
class DragBody : public Behaviour {
public:
    float maxSpeed = 25;  // world units per second
    EventList onPickUp;
    EventList onDrop;

    bool isDragging() const { return dragging_; }
    // Where the held body is being pulled to (world).
    Vec2 target() const { return target_; }

    // The velocity that carries a body from `from` to `to` in one step of `step` seconds,
    // shortened to `maxSpeed`.
    static Vec2 followVelocity(Vec2 from, Vec2 to, float step, float maxSpeed);

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    Rigidbody2D* body() const;
    // The point under the pointer at the body's depth, through the main camera.
    std::optional<Vec2> pointerOnBodyPlane() const;
    void letGo();

    bool dragging_ = false;
    Vec2 grabOffset_;  // from the pointer's point to the body's position
    Vec2 target_;
    float gravityScaleBefore_ = 1;
};

} // namespace eng
