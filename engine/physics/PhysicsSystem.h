#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace eng {

class Application;

// The 2D physics' turn in the frame loop: a step after every fixed step's behaviours,
// and the bodies of destroyed objects leave the simulation.
class PhysicsSystem : public EngineSystem {
public:
    explicit PhysicsSystem(World& world) : physics_(world) {}
    explicit PhysicsSystem(Application& app);

    void afterFixedStep(World& world, float seconds) override;
    void objectDestroyed(World& world, GameObject& object) override;
    // Every frame while a moving body is awake.
    double secondsUntilWork(const World& world) const override;

    PhysicsWorld2D& physics() { return physics_; }

private:
    PhysicsWorld2D physics_;
};

} // namespace eng
