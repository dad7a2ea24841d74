/*
 * Creates the health object from its template only if no HealthState exists, so coming back here
 * keeps the current hearts.
 */
#include "game/flow/Manager.h"

#include "engine/core/Reflect.h"
#include "engine/data/SceneLoader.h"
#include "game/flow/HealthState.h"

namespace game {

void Manager::Start() {
    if (!HealthState::instance()) eng::SceneLoader::instantiate(world(), HealthManager);
}

ENGINE_REGISTER(Manager, eng::Behaviour) { type.field("HealthManager", &Manager::HealthManager); }

} // namespace game
