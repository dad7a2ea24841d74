#include "engine/prefs/PreferenceCheckpointSystem.h"

#include "engine/core/SystemRegistry.h"
#include "engine/prefs/Preferences.h"

#include <memory>

namespace eng {

void PreferenceCheckpointSystem::afterLateUpdate(World&) {
    Preferences::store().checkpointIfDue(PreferenceStore::Clock::now());
}

void PreferenceCheckpointSystem::sceneLoaded(World&) { Preferences::store().checkpoint(); }

namespace {

// After drawing: a checkpoint never delays what the player sees this frame.
[[maybe_unused]] const bool registered = SystemRegistry::instance().add(
    "preference checkpoints", system_priority::render + 50,
    [](Application&) { return std::make_unique<PreferenceCheckpointSystem>(); });

} // namespace
} // namespace eng
