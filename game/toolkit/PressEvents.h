#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/ui/EventHandlers.h"

namespace game {

// Makes the scene's calls when a finger goes down on its object and when that finger
// lifts again, for things the player holds (a level's ears, a lever).
class PressEvents : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    eng::EventList OnPressEvents;
    eng::EventList OnReleaseEvents;

    void OnPointerDown(eng::PointerEventData& event) override;
    void OnPointerUp(eng::PointerEventData& event) override;
};

} // namespace game
