#pragma once
#include <limits>

namespace eng {

class GameObject;
class World;

// A part of the engine that takes a turn in the frame loop (input, physics, the UI
// event system, drawing, services). The world calls these in the frame's order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void readInput(World&) {}                  // 1. input is read
    virtual void afterFixedStep(World&, float) {}      // 2. physics step and contacts
    virtual void dispatchEvents(World&) {}             // 3. pointer events, selection
    virtual void afterLateUpdate(World&) {}            // 6. before drawing
    virtual void draw(World&) {}                       // 6. the frame is drawn
    virtual void objectDestroyed(World&, GameObject&) {}
    virtual void sceneLoaded(World&) {}
    // How many real seconds from now this system next has work that shows: 0 while it
    // animates something every frame, kNoWork while it waits for nothing. A window
    // that shows no change sleeps until the soonest of these (or an input).
    static constexpr double kNoWork = std::numeric_limits<double>::infinity();
    virtual double secondsUntilWork(const World&) const { return kNoWork; }
};

} // namespace eng
