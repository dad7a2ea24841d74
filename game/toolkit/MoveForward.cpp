/*
 * Moves its object every frame once a button operation has set the flags that Update reads;
 * nothing here clears them. Both directions go through stepTowards, forward first, so the second
 * step starts where the first one ended.
 */
#include "game/toolkit/MoveForward.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void MoveForward::Start() {
    rectTransform = dynamic_cast<eng::RectTransform*>(&transform());
    rigidbody2D = gameObject().getComponent<eng::Rigidbody2D>();
}

void MoveForward::Update() {
    if (forward) moveForward();
    if (backward) moveBackward();
}

// A release (false) does not stop the motion: once pressed, the object keeps moving.
void MoveForward::Forward(bool state) {
    if (state) backward = true;
    forward = true;
}

void MoveForward::Backward(bool state) {
    if (state) forward = true;
    backward = true;
}

void MoveForward::moveForward() { stepTowards(transform().transformDirection({0, 0, 1})); }

void MoveForward::moveBackward() { stepTowards(transform().transformDirection({0, 0, -1})); }

void MoveForward::stepTowards(const eng::Vec3& point) {
    const eng::Vec3 from = transform().position();
    const eng::Vec3 way = point - from;
    const float distance = way.length();
    const float step = eng::Time::delta() * speed;
    // With speed 10 and a frame of 0.02 s the step is 0.2: a point 1 unit away is approached by a
    // fifth, one 0.1 away is reached exactly, not overshot. The zero test keeps the division from
    // a zero distance.
    transform().setPosition(distance <= step || distance == 0 ? point : from + way * (step / distance));
}

ENGINE_REGISTER(MoveForward, eng::Behaviour) {
    type.field("speed", &MoveForward::speed);
    type.op("Forward", &MoveForward::Forward);
    type.op("Backward", &MoveForward::Backward);
    type.opNoArg("moveForward", &MoveForward::moveForward);
    type.opNoArg("moveBackward", &MoveForward::moveBackward);
}

} // namespace game
