/*
 * Gives the physics tests a world to step, builders for common shapes and a behaviour that records
 * contact calls. The fixture keeps its physics system registered with the world for the length of
 * a test; the builders return plain pointers to objects created by that world, and frames() moves
 * the simulation on. A ContactLog added to an object keeps its calls as text such as Enter:Ground,
 * which count() and folded() then sum up for comparison.
 */
#pragma once
#include "engine/core/Collision2D.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physics_test {

using namespace eng;

// A world with 2D physics and helpers to put shapes in it. Each frame is one fixed step.
class PhysicsTestWorld : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    PhysicsTestWorld() { world.addSystem(&physics); }
    // Runs before the members are destroyed, so the system is taken out while both it and the
    // world still exist.
    ~PhysicsTestWorld() override { world.removeSystem(&physics); }

    // Must stay declared before physics: members are built in this order, and physics is handed
    // the world when it is built.
    World world;
    PhysicsSystem physics{world};

    // No Rigidbody2D is added, and that is what keeps the box static.
    GameObject* staticBox(const std::string& name, Vec2 at, Vec2 size) {
        GameObject* o = world.createObject(name);
        o->transform().setPosition(at);
        o->addComponent<BoxCollider2D>()->setSize(size);
        return o;
    }
    GameObject* dynamicBall(const std::string& name, Vec2 at, float radius = 0.5f) {
        GameObject* o = world.createObject(name);
        o->transform().setPosition(at);
        o->addComponent<Rigidbody2D>();
        o->addComponent<CircleCollider2D>()->setRadius(radius);
        return o;
    }
    GameObject* dynamicBox(const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
        GameObject* o = world.createObject(name);
        o->transform().setPosition(at);
        o->addComponent<Rigidbody2D>();
        o->addComponent<BoxCollider2D>()->setSize(size);
        return o;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world.step(kStep);
    }
};

// Writes down every contact and trigger call it gets, with the other object's name.
class ContactLog : public Behaviour {
public:
    std::vector<std::string> calls;
    std::vector<std::string>* shared = nullptr;  // one order across several objects
    Collision2D lastCollision;

    void OnCollisionEnter2D(const Collision2D& c) override { note("Enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { note("Stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { note("Exit", c); }
    void OnTriggerEnter2D(Collider2D& other) override { note("TriggerEnter", other.gameObject().name()); }
    void OnTriggerStay2D(Collider2D& other) override { note("TriggerStay", other.gameObject().name()); }
    void OnTriggerExit2D(Collider2D& other) override { note("TriggerExit", other.gameObject().name()); }

    int count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }
    // The calls with runs of one call folded: Enter:Ground, Stay:Ground, Exit:Ground.
    std::vector<std::string> folded() const {
        // Only neighbours are compared, so a call that comes back later is kept: Enter, Stay,
        // Stay, Exit, Enter becomes Enter, Stay, Exit, Enter.
        std::vector<std::string> out;
        for (auto& c : calls)
            if (out.empty() || out.back() != c) out.push_back(c);
        return out;
    }

private:
    // Keeps the collision so that a test can read it after the frames; trigger calls leave
    // lastCollision as it was. The other object can be empty here, and the call is then still
    // recorded, with <gone> as its name.
    void note(const std::string& kind, const Collision2D& c) {
        lastCollision = c;
        note(kind, c.gameObject ? c.gameObject->name() : std::string("<gone>"));
    }
    // Both kinds of call end here. Only the shared line starts with the owner's name: Ball
    // Enter:Ground there, Enter:Ground in calls.
    void note(const std::string& kind, const std::string& other) {
        calls.push_back(kind + ":" + other);
        if (shared) shared->push_back(gameObject().name() + " " + kind + ":" + other);
    }
};

} // namespace physics_test
