/*
 * Hands a behaviour's routines and delayed calls to its world, with the behaviour itself as their
 * owner, and registers the three base component types for reflection. The world is reached through
 * the owning object, so the behaviour must be attached before any of these calls.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/ChangeCount.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace eng {

void Behaviour::setEnabled(bool enabled) {
    // Setting the same value again does nothing, so the count and the world hear of real switches
    // only.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The flag is stored before this, so whatever reacts to the change already reads the new
    // value.
    HierarchyChanges::note();
    world().behaviourEnabledChanged(*this);
}

// Until awoken_ is set this is false, even for an enabled behaviour on an active object.
bool Behaviour::isActiveAndEnabled() const { return enabled_ && awoken_ && gameObject().activeInHierarchy(); }

RoutineId Behaviour::StartRoutine(Routine routine) { return world().startRoutine(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineId id) { world().stopRoutine(id); }
void Behaviour::StopAllRoutines() { world().stopRoutines(*this); }

void Behaviour::Invoke(const std::string& operation, float delaySeconds) { world().invoke(*this, operation, delaySeconds, 0); }
void Behaviour::InvokeRepeating(const std::string& operation, float delaySeconds, float repeatSeconds) {
    world().invoke(*this, operation, delaySeconds, repeatSeconds);
}
void Behaviour::CancelInvoke() { world().cancelInvokes(*this, nullptr); }
void Behaviour::CancelInvoke(const std::string& operation) { world().cancelInvokes(*this, &operation); }
bool Behaviour::IsInvoking(const std::string& operation) const { return world().isInvoking(*this, operation); }

ENGINE_REGISTER(Component, void) {}

ENGINE_REGISTER(Transform, Component) {}

ENGINE_REGISTER(Behaviour, Component) {
    // Writes go through setEnabled, not the field, so that the world is told.
    type.property<bool>("enabled", [](const Behaviour& b) { return b.enabled(); },
                        [](Behaviour& b, bool v) { b.setEnabled(v); });
    type.call("Enable", [](Behaviour& b) { b.setEnabled(true); });
    type.call("Disable", [](Behaviour& b) { b.setEnabled(false); });
    type.op("set_enabled", &Behaviour::setEnabled);
}

} // namespace eng
