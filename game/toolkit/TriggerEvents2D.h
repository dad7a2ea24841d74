#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"

#include <string>
#include <vector>

namespace game {

// A 2D trigger that makes the scene's calls when an object with one of its tags enters.
class TriggerEvents2D : public eng::Behaviour {
public:
    std::vector<std::string> tags;
    eng::EventList OnEnterEvents;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

} // namespace game
