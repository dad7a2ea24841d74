/*
 * Holds the heart count that the frame draws, together with a tally of hearts lost per level
 * label. The object outlives scene changes, so the tally survives a retry that reloads the level,
 * until the frame erases it on solving.
 */
#include "game/flow/HealthState.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/flow/BackgroundBehaviour.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kHealthKey = "Health";

} // namespace

eng::Ref<HealthState> HealthState::instance_;

void HealthState::Awake() {
    Health = kFullHealth;
    if (instance_ && instance_.get() != this) {
        world().destroy(&gameObject());
        return;
    }
    instance_ = this;
    world().dontDestroyOnLoad(&gameObject());
}

void HealthState::ChangeHealth(int health) {
    const int h = Health;
    // A change of 0 passes only at full health, where it merely stores the value again.
    const bool applies = (health < 0 && h >= 1) || (health > 0 && h <= kFullHealth - 1) ||
                         (health == 0 && h == kFullHealth);
    if (!applies) return;
    // A change of several hearts at once must not leave the range of the heart toggles.
    Health = std::clamp(h + health, 0, kFullHealth);
    eng::Preferences::setInt(kHealthKey, Health);
    // Counts the hearts really lost, not those asked for: at health 2 a change of -3 ends at 0 and
    // adds 2. Outside the chapter's levels the label is 0 and nothing is counted.
    if (Health < h)
        if (int label = BackgroundBehaviour::levelLabelAt(world().activeSceneIndex())) lostAt_[label] += h - Health;
}

int HealthState::heartsLostAt(int label) const {
    auto found = lostAt_.find(label);
    return found == lostAt_.end() ? 0 : found->second;
}

void HealthState::forgetLossesAt(int label) { lostAt_.erase(label); }

void HealthState::RefillAndSave() {
    Health = kFullHealth;
    eng::Preferences::setInt(kHealthKey, Health);  // every write of the store is durable
}

ENGINE_REGISTER(HealthState, eng::Behaviour) {
    type.field("Health", &HealthState::Health);
    type.op("ChangeHealth", &HealthState::ChangeHealth);
    type.op("RefillAndSave", &HealthState::RefillAndSave);
}

} // namespace game
