#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// Makes sure the run's chapter-2 health holder exists: on its first frame it creates
// one from the `HealthManager` template when there is none.
class Manager : public eng::Behaviour {
public:
    std::string HealthManager = "chapter2/HealthManager";

    void Start() override;
};

} // namespace game
