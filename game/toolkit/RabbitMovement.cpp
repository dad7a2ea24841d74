/*
 * Turns button calls into forces on a body and watches that body's height. Left and right also
 * mirror this object through its x scale and restart the run animation, while a jump only pushes.
 * Update reports failure and reloads the active scene on the first frame the body is too low, and
 * the flag keeps that from happening twice.
 */
#include "game/toolkit/RabbitMovement.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/flow/FrameSignals.h"

namespace game {

void RabbitMovement::OnLeft() {
    transform().setLocalScale({-1, 1, 1});
    push(-1, 0);
    run();
}

void RabbitMovement::OnRight() {
    transform().setLocalScale({1, 1, 1});
    // A push to the right also gets a random lift of up to 0.4 times movSpeed.
    push(1, eng::Random::Range(0.f, 0.4f));
    run();
}

void RabbitMovement::OnJump() { push(0, 1); }

void RabbitMovement::push(float x, float y) {
    if (Rabbit) Rabbit->addForce(eng::Vec2{x, y} * movSpeed);
}

void RabbitMovement::run() {
    if (Anim) Anim->Play("Run", 0, 0.f);
}

void RabbitMovement::Update() {
    if (fell || !Rabbit || Rabbit->transform().position().y >= kFallenBelowY) return;
    fell = true;  // the scene loads again at the end of this frame
    FrameSignals::failure();
    world().loadScene(world().activeSceneIndex());
}

ENGINE_REGISTER(RabbitMovement, eng::Behaviour) {
    type.field("movSpeed", &RabbitMovement::movSpeed);
    type.field("Rabbit", &RabbitMovement::Rabbit);
    type.field("Anim", &RabbitMovement::Anim);
    type.opNoArg("OnLeft", &RabbitMovement::OnLeft);
    type.opNoArg("OnRight", &RabbitMovement::OnRight);
    type.opNoArg("OnJump", &RabbitMovement::OnJump);
}

} // namespace game
