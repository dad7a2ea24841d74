/*
 * Provides a show/hide step that tolerates unset objects and a coroutine that signals success
 * after a delay.
 */
#include "game/levels/chapter2/LevelObjects.h"

#include "engine/core/GameObject.h"
#include "game/flow/FrameSignals.h"

namespace game {

void LevelObjects::show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

eng::Routine LevelObjects::succeedAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    FrameSignals::success();
}

} // namespace game
