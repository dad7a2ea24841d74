#include "engine/services/ServicesSystem.h"

#include "engine/core/SystemRegistry.h"
#include "engine/core/World.h"

namespace eng {

ServicesSystem::ServicesSystem(std::unique_ptr<Services> services)
    : services_(std::move(services)) {
    Services::setCurrent(services_.get());
}

ServicesSystem::~ServicesSystem() {
    if (Services::current() == services_.get()) Services::setCurrent(nullptr);
}

// The game may pause its clock while an ad is on screen; the ad still counts down.
void ServicesSystem::readInput(World& world) { services_->update(world.clock().unscaledDelta); }

namespace {

// Every run starts with the headless ad overlay; Services::setAdPresenter puts a drawn one
// in its place.
[[maybe_unused]] const bool registered = SystemRegistry::instance().add(
    "services", system_priority::services,
    [](Application&) { return std::make_unique<ServicesSystem>(Services::createForUser()); });

} // namespace

} // namespace eng
