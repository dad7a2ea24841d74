/*
 * Passes a pointer press and a pointer release on its object to two lists of scene calls, without
 * using the event's details.
 */
#include "game/toolkit/PressEvents.h"

#include "engine/core/Reflect.h"

namespace game {

void PressEvents::OnPointerDown(eng::PointerEventData&) { OnPressEvents.invoke(); }

void PressEvents::OnPointerUp(eng::PointerEventData&) { OnReleaseEvents.invoke(); }

ENGINE_REGISTER(PressEvents, eng::Behaviour) {
    type.field("OnPressEvents", &PressEvents::OnPressEvents);
    type.field("OnReleaseEvents", &PressEvents::OnReleaseEvents);
}

} // namespace game
