/*
 * Connects one world's 2D simulation to the engine loop and ignores calls made for other worlds.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Application.h"
#include "engine/core/SystemRegistry.h"

#include <box2d/box2d.h>

namespace eng {

PhysicsSystem::PhysicsSystem(Application& app) : physics_(app.world()) {}

void PhysicsSystem::afterFixedStep(World& world, float seconds) {
    if (&world == &physics_.world()) physics_.step(seconds);
}

// Returns 0 at the first awake, enabled, non-static body; with none, physics gives the loop no
// reason to run.
double PhysicsSystem::secondsUntilWork(const World& world) const {
    if (&world != &physics_.world()) return kNoWork;
    for (const b2Body* body = physics_.box2d().GetBodyList(); body; body = body->GetNext())
        if (body->GetType() != b2_staticBody && body->IsAwake() && body->IsEnabled()) return 0;
    return kNoWork;
}

void PhysicsSystem::objectDestroyed(World& world, GameObject& object) {
    if (&world == &physics_.world()) physics_.objectDestroyed(object);
}

// Initialising this constant registers the factory, which builds a system for the application's
// own world.
[[maybe_unused]] static const bool registered = SystemRegistry::instance().add(
    "physics", system_priority::physics, [](Application& app) { return std::make_unique<PhysicsSystem>(app); });

} // namespace eng
