/*
 * Turns the enable and disable callbacks of a scene object into the calls the scene lists for
 * each, passing over a list that is empty.
 */
#include "game/toolkit/EnableDisableEvents.h"

#include "engine/core/Reflect.h"

namespace game {

void EnableDisableEvents::OnEnable() {
    if (!OnEnableEvents.empty()) OnEnableEvents.invoke();
}

void EnableDisableEvents::OnDisable() {
    if (!OnDisableEvents.empty()) OnDisableEvents.invoke();
}

ENGINE_REGISTER(EnableDisableEvents, eng::Behaviour) {
    type.field("OnEnableEvents", &EnableDisableEvents::OnEnableEvents);
    type.field("OnDisableEvents", &EnableDisableEvents::OnDisableEvents);
}

} // namespace game
