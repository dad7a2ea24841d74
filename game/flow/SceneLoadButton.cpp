/*
 * Shows the loading panel, if one is set, and leaves the scene change to a delayed routine.
 */
#include "game/flow/SceneLoadButton.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace game {

void SceneLoadButton::Load() {
    if (loadingPanel) loadingPanel->setActive(true);
    StartRoutine(loadSoon());
}

eng::Routine SceneLoadButton::loadSoon() {
    co_await eng::WaitSeconds{0.5f};
    // The name is read after the wait, so a change made during that half second decides which
    // scene loads.
    world().loadScene(sceneName);
}

ENGINE_REGISTER(SceneLoadButton, eng::Behaviour) {
    type.field("sceneName", &SceneLoadButton::sceneName);
    type.field("loadingPanel", &SceneLoadButton::loadingPanel);
    type.op("Load", &SceneLoadButton::Load);
}

} // namespace game
