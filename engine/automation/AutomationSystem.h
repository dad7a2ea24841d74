#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

// Keeps the automation bridges connected to the services of the running application
// (once a frame, before the game reads its input) until its systems end; the trace
// ends with them.
class AutomationSystem : public EngineSystem {
public:
    ~AutomationSystem() override;
    void readInput(World&) override;
};

} // namespace eng
