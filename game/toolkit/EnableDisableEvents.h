#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"

namespace game {

// Makes the scene's calls each time its object is shown or hidden.
class EnableDisableEvents : public eng::Behaviour {
public:
    eng::EventList OnEnableEvents;
    eng::EventList OnDisableEvents;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
