/*
 * Holds a body's settings and passes them to a Box2D body while one exists. Enabling the component
 * asks the scene's PhysicsWorld2D to add it; disabling or destroying asks for its removal. Setters
 * store the value first and then forward it when body_ is set, so they also work before the body
 * exists. Velocity, position, rotation and the awake state are read from the live body when there
 * is one, because the simulation changes them. Code that finds body_ set uses physics_ unchecked,
 * so physics_ must be valid whenever body_ is.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <numbers>

namespace eng {
namespace {

// Degrees in one radian: multiply Box2D's angles by it, divide to go back. 90 degrees / 57.3 is
// about 1.57 radians.
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

} // namespace

Rigidbody2D::~Rigidbody2D() {
    // Removal is asked for on disable, on destroy and here, and none of these clears physics_, so
    // coping with repeated requests is left to remove().
    if (physics_) physics_->remove(*this);
}

void Rigidbody2D::OnEnable() {
    // A world without 2D physics gives null; the component then goes on without a body, on its
    // stored values.
    if (PhysicsWorld2D* p = PhysicsWorld2D::of(world())) p->add(*this);
}

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->remove(*this);
}

void Rigidbody2D::OnDestroy() {
    if (physics_) physics_->remove(*this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(toB2(type));
    // Box2D recomputes the mass from the fixtures when the type changes, so the component's own
    // mass is put back afterwards.
    physics_->applyMass(*this);
}

void Rigidbody2D::setSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::setMass(float mass) {
    mass_ = mass;
    if (body_) physics_->applyMass(*this);
}

// New gravity wakes a resting body, so a body hanging still falls as soon as it changes.
void Rigidbody2D::setGravityScale(float scale) {
    // Compared before the field is overwritten; writing the same scale again must not wake a
    // resting body.
    const bool changed = scale != gravityScale_;
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    if (changed) WakeUp();
}

void Rigidbody2D::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kDegrees : angularVelocity_; }

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond / kDegrees);
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (!body_) return;
    bool fixed = (static_cast<int>(constraints) & static_cast<int>(RigidbodyConstraints2D::FreezeRotation)) != 0;
    if (body_->IsFixedRotation() != fixed) {
        body_->SetFixedRotation(fixed);
        // SetFixedRotation also stops the spin and makes Box2D recompute the mass, so the mass is
        // applied again.
        physics_->applyMass(*this);
    }
    // Each call takes the current position as the new anchor for held axes, even when only the
    // rotation flag changed.
    b2Vec2 p = body_->GetPosition();
    frozenPosition_ = {p.x, p.y};
}

bool Rigidbody2D::freezeRotation() const {
    return (static_cast<int>(constraints_) & static_cast<int>(RigidbodyConstraints2D::FreezeRotation)) != 0;
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    // Only the rotation bit changes: FreezeAll (7) without it becomes 3, which is FreezePosition.
    int flags = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    if (freeze) flags |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    setConstraints(static_cast<RigidbodyConstraints2D>(flags));
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    // With no body yet, forces add up for later, while an impulse turns into velocity at once: 6
    // at mass 3 adds 2. A mass that is not positive counts as 1, which avoids dividing by zero.
    if (!body_) {
        if (mode == ForceMode2D::Force) pendingForce_ += force;
        else velocity_ += force / (mass_ > 0 ? mass_ : 1);
        return;
    }
    // The true argument wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode2D::Force) body_->ApplyForceToCenter({force.x, force.y}, true);
    else body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!body_) {
        if (mode == ForceMode2D::Force) pendingTorque_ += torque;
        return;
    }
    if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
    else body_->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::movePosition(Vec2 position) { moveTarget_ = position; }

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (!body_) return transform().eulerAngles().z;
    return body_->GetAngle() * kDegrees;
}

void Rigidbody2D::Sleep() {
    awake_ = false;
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    awake_ = true;
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::isAwake() const { return body_ ? body_->IsAwake() : awake_; }

ENGINE_REGISTER(Rigidbody2D, Behaviour) {
    type.property<RigidbodyType2D>("bodyType", [](const Rigidbody2D& r) { return r.bodyType(); },
                                   [](Rigidbody2D& r, RigidbodyType2D t) { r.setBodyType(t); });
    type.property<bool>("simulated", [](const Rigidbody2D& r) { return r.simulated(); },
                        [](Rigidbody2D& r, bool v) { r.setSimulated(v); });
    type.property<float>("mass", [](const Rigidbody2D& r) { return r.mass(); },
                         [](Rigidbody2D& r, float m) {
                             // Only this property checks the mass; setMass itself stores what it
                             // is given.
                             if (m <= 0) throw FieldError("mass must be above 0");
                             r.setMass(m);
                         });
    type.property<float>("gravityScale", [](const Rigidbody2D& r) { return r.gravityScale(); },
                         [](Rigidbody2D& r, float v) { r.setGravityScale(v); });
    type.property<float>("linearDrag", [](const Rigidbody2D& r) { return r.linearDrag(); },
                         [](Rigidbody2D& r, float v) { r.setLinearDrag(v); });
    type.property<float>("angularDrag", [](const Rigidbody2D& r) { return r.angularDrag(); },
                         [](Rigidbody2D& r, float v) { r.setAngularDrag(v); });
    type.property<Vec2>("velocity", [](const Rigidbody2D& r) { return r.velocity(); },
                        [](Rigidbody2D& r, Vec2 v) { r.setVelocity(v); });
    type.property<float>("angularVelocity", [](const Rigidbody2D& r) { return r.angularVelocity(); },
                         [](Rigidbody2D& r, float v) { r.setAngularVelocity(v); });
    type.property<RigidbodyConstraints2D>("constraints", [](const Rigidbody2D& r) { return r.constraints(); },
                                          [](Rigidbody2D& r, RigidbodyConstraints2D c) { r.setConstraints(c); });
    // Shares its bit with constraints, so whichever of the two is written last decides.
    type.property<bool>("freezeRotation", [](const Rigidbody2D& r) { return r.freezeRotation(); },
                        [](Rigidbody2D& r, bool v) { r.setFreezeRotation(v); });
    type.op("RemoveAllConstraints", &Rigidbody2D::RemoveAllConstraints);
    type.call("FreezeRotation", [](Rigidbody2D& r) { r.setFreezeRotation(true); });
    type.op("Sleep", &Rigidbody2D::Sleep);
    type.op("WakeUp", &Rigidbody2D::WakeUp);
    type.op("set_simulated", &Rigidbody2D::setSimulated);
    type.op("set_gravityScale", &Rigidbody2D::setGravityScale);
}

} // namespace eng
