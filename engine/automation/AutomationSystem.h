#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

// Lets the automation bridges find services created after set-up, once a frame, before
// the game reads its input.
class AutomationSystem : public EngineSystem {
public:
    void readInput(World&) override;
};

} // namespace eng
