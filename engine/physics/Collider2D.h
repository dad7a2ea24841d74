#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial2D.h"

#include <vector>

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld2D;
class Rigidbody2D;

// The shape an object has for the 2D physics. It belongs to the nearest Rigidbody2D on
// its object or above it; without one it is static. A trigger only reports overlaps.
// Switching it off (or its object) takes it out of contacts and queries.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void setSharedMaterial(const PhysicsMaterial2D& material);

    // The body this collider belongs to (null when static without a body).
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies inside (always false for edges and while switched off).
    bool overlapPoint(Vec2 point) const;

    // The outline in this collider's space, offset included. An empty list means the
    // collider has no usable shape (and says why in the log once).
    virtual std::vector<ColliderShape> shapes() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Subclasses call this whenever their outline changes.
    void shapeChanged();

private:
    friend class PhysicsWorld2D;
    friend class Physics2D;

    bool isTrigger_ = false;
    Vec2 offset_;
    PhysicsMaterial2D material_;

    PhysicsWorld2D* physics_ = nullptr;
    Rigidbody2D* body_ = nullptr;       // the component it is attached to
    b2Body* b2body_ = nullptr;          // that body's, or its own static one
    bool ownsStaticBody_ = false;
    std::vector<b2Fixture*> fixtures_;
    bool dirty_ = true;
    // Where the fixtures were built: pose relative to the body and the scale then.
    Vec2 builtOffset_;
    float builtAngle_ = 0;
    Vec2 builtScale_{1, 1};
    int builtLayer_ = 0;
    Vec2 syncedPosition_;  // of its own static body
    float syncedAngle_ = 0;
    unsigned order_ = 0;  // registration order, newest wins overlapping picks
};

} // namespace eng
