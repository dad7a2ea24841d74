/*
 * Drags a physics body by steering its velocity rather than setting its position. The mouse
 * handlers only move target_, and FixedUpdate turns the remaining distance into a velocity on each
 * physics step. OnMouseDown saves and clears the gravity scale, and letGo, reached from mouse
 * release or disabling, puts it back.
 */
#include "engine/demos/DragBody.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace eng {

ENGINE_REGISTER(DragBody, Behaviour) {
    type.field("maxSpeed", &DragBody::maxSpeed);
    type.field("onPickUp", &DragBody::onPickUp);
    type.field("onDrop", &DragBody::onDrop);
}

// From (0, 0) to (1, 0) in a step of 0.02 s needs a speed of 50; with maxSpeed 25 the result is
// (25, 0), which covers half the distance. The early return also keeps a zero step out of the
// division.
Vec2 DragBody::followVelocity(Vec2 from, Vec2 to, float step, float maxSpeed) {
    if (step <= 0 || maxSpeed <= 0) return {};
    Vec2 velocity = (to - from) / step;
    float speed = velocity.length();
    if (speed > maxSpeed) velocity = velocity * (maxSpeed / speed);
    return velocity;
}

Rigidbody2D* DragBody::body() const { return gameObject().getComponent<Rigidbody2D>(); }

std::optional<Vec2> DragBody::pointerOnBodyPlane() const {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    // Screen z carries the body's depth, and passing it back with the pointer's x and y gives the
    // world point at that depth.
    float depth = camera->worldToScreenPoint(transform().position()).z;
    Vec2 pointer = Input::pointerPosition();
    return camera->screenToWorldPoint({pointer.x, pointer.y, depth}).xy();
}

void DragBody::OnMouseDown() {
    Rigidbody2D* rb = body();
    if (!rb) {
        Log::error("DragBody on '" + gameObject().path() + "' has no Rigidbody2D to drag");
        return;
    }
    if (maxSpeed <= 0) Log::error("DragBody on '" + gameObject().path() + "' has no speed to follow the pointer with");
    auto point = pointerOnBodyPlane();
    if (!point) {
        Log::error("DragBody on '" + gameObject().path() + "' needs a main camera");
        return;
    }
    dragging_ = true;
    // Keeps the body from jumping to the pointer: a body at (3, 2) grabbed at (2.5, 2) stays 0.5
    // to the right of it.
    grabOffset_ = rb->position() - *point;
    target_ = rb->position();
    gravityScaleBefore_ = rb->gravityScale();
    rb->setGravityScale(0);
    rb->WakeUp();
    onPickUp.invoke();
}

void DragBody::OnMouseDrag() {
    if (!dragging_) return;
    // Without a camera the last target stands.
    if (auto point = pointerOnBodyPlane()) target_ = *point + grabOffset_;
}

void DragBody::FixedUpdate() {
    if (!dragging_) return;
    if (Rigidbody2D* rb = body()) {
        rb->setVelocity(followVelocity(rb->position(), target_, Time::fixedDelta(), maxSpeed));
    } else {
        dragging_ = false;
    }
}

void DragBody::OnMouseUp() { letGo(); }

// Disabling in mid-drag must end it, or the body would be left without gravity.
void DragBody::OnDisable() { letGo(); }

void DragBody::letGo() {
    // Release and disabling can both arrive, so the flag lets onDrop run once per drag. It is
    // cleared before the handlers run, so one that disables this object does not enter twice.
    if (!dragging_) return;
    dragging_ = false;
    if (Rigidbody2D* rb = body()) rb->setGravityScale(gravityScaleBefore_);
    onDrop.invoke();
}

} // namespace eng
