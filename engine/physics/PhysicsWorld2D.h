#pragma once
#include "engine/core/Vector.h"

#include <memory>
#include <vector>

class b2World;
class b2Body;

namespace eng {

class Collider2D;
class ContactDispatcher;
class ContactRecorder;
class GameObject;
class Rigidbody2D;
class World;

// The 2D simulation of one world: the Box2D world, the bodies and colliders that take
// part, the two-way sync with transforms, and the contact calls after each step.
// Bodies and colliders join and leave it themselves as they are switched on and off.
class PhysicsWorld2D {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld2D(World& world);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The simulation of that world, or of the current one; null when there is none.
    static PhysicsWorld2D* of(const World& world);
    static PhysicsWorld2D* current();

    World& world() const { return world_; }
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    // One step: transforms moved by code move their bodies, the simulation runs,
    // bodies move their transforms, then contact and trigger calls go out.
    void step(float seconds);
    // Brings the simulation up to date with the objects (queries call this first).
    void sync();

    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void objectDestroyed(GameObject& object);
    // Gives a dynamic body the mass its component asks for (after shape changes).
    void applyMass(Rigidbody2D& rb);

    b2World& box2d() { return *b2world_; }
    const b2World& box2d() const { return *b2world_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }

private:
    void adoptExisting();
    void createBody(Rigidbody2D& rb);
    void syncBody(Rigidbody2D& rb);
    void syncCollider(Collider2D& c);
    void attach(Collider2D& c);
    void detach(Collider2D& c);
    void buildFixtures(Collider2D& c);
    void destroyFixtures(Collider2D& c);
    bool shapeMoved(const Collider2D& c) const;
    void markCollidersOf(const Rigidbody2D& rb);
    void beforeStep(float seconds);
    void afterStep();
    void writeBack(Rigidbody2D& rb);

    World& world_;
    std::unique_ptr<b2World> b2world_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::unique_ptr<ContactDispatcher> dispatcher_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    unsigned nextOrder_ = 0;
    bool collidersDirty_ = true;
};

} // namespace eng
