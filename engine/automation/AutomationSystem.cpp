#include "engine/automation/AutomationSystem.h"

#include "engine/automation/AutomationPorts.h"
#include "engine/automation/Trace.h"
#include "engine/core/SystemRegistry.h"

#include <memory>

namespace eng {

// The trace ends with the application it records.
AutomationSystem::~AutomationSystem() {
    AutomationPorts::instance().forget();
    Trace::close();
}

void AutomationSystem::readInput(World&) { AutomationPorts::instance().poll(); }

namespace {

// Right after the services, so an analytics event sent in the first frame is heard.
[[maybe_unused]] const bool registered = SystemRegistry::instance().add(
    "automation", system_priority::services + 1, [](Application&) { return std::make_unique<AutomationSystem>(); });

} // namespace

} // namespace eng
