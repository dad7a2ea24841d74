#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Application.h"
#include "engine/core/SystemRegistry.h"

namespace eng {

PhysicsSystem::PhysicsSystem(Application& app) : physics_(app.world()) {}

void PhysicsSystem::afterFixedStep(World& world, float seconds) {
    if (&world == &physics_.world()) physics_.step(seconds);
}

void PhysicsSystem::objectDestroyed(World& world, GameObject& object) {
    if (&world == &physics_.world()) physics_.objectDestroyed(object);
}

[[maybe_unused]] static const bool registered = SystemRegistry::instance().add(
    "physics", system_priority::physics, [](Application& app) { return std::make_unique<PhysicsSystem>(app); });

} // namespace eng
