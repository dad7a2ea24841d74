/*
 * Ties a collider to its world's 2D physics and holds the settings its fixtures are built from.
 * Enabling adds it; disabling, destroying and the destructor each remove it if physics_ is still
 * set. Outline and trigger changes only mark it dirty, while queries call sync before they read
 * the built state.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

namespace eng {

Collider2D::~Collider2D() {
    if (physics_) physics_->remove(*this);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld2D* p = PhysicsWorld2D::of(world())) p->add(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->remove(*this);
}

void Collider2D::OnDestroy() {
    if (physics_) physics_->remove(*this);
}

void Collider2D::shapeChanged() { dirty_ = true; }

void Collider2D::setIsTrigger(bool trigger) {
    // Without this, setting the same value again would end and restart the current touches.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    shapeChanged();  // rebuilt, so touches end as one kind and begin as the other
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setSharedMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    // Friction and bounciness leave the outline alone, so the fixtures are updated in place and
    // nothing is marked dirty.
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (physics_) {
        // Pending changes settle first, since body_ is read only after sync. Outside the physics
        // the answer comes from the object hierarchy instead.
        physics_->sync();
        return body_;
    }
    return gameObject().getComponentInParent<Rigidbody2D>();
}

bool Collider2D::overlapPoint(Vec2 point) const {
    if (!physics_) return false;
    physics_->sync();
    // A collider may consist of several fixtures; a hit in one is enough.
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

ENGINE_REGISTER(Collider2D, Behaviour) {
    type.property<bool>("isTrigger", [](const Collider2D& c) { return c.isTrigger(); },
                        [](Collider2D& c, bool v) { c.setIsTrigger(v); });
    type.property<Vec2>("offset", [](const Collider2D& c) { return c.offset(); },
                        [](Collider2D& c, Vec2 v) { c.setOffset(v); });
    type.property<PhysicsMaterial2D>("sharedMaterial", [](const Collider2D& c) { return c.sharedMaterial(); },
                                     [](Collider2D& c, PhysicsMaterial2D m) { c.setSharedMaterial(m); });
    type.op("set_isTrigger", &Collider2D::setIsTrigger);
}

} // namespace eng
