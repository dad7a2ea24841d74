#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/services/Services.h"

#include <memory>

namespace eng {

// Runs the game's one Services in the frame loop: it is Services::current() while this
// system lives, it is advanced with the unscaled frame time when input is read (so what it
// raises reaches the game in the same frame's queue drain), and it ends with the system.
class ServicesSystem : public EngineSystem {
public:
    explicit ServicesSystem(std::unique_ptr<Services> services);
    ~ServicesSystem() override;
    ServicesSystem(const ServicesSystem&) = delete;
    ServicesSystem& operator=(const ServicesSystem&) = delete;

    void readInput(World& world) override;

    Services& services() { return *services_; }

private:
    std::unique_ptr<Services> services_;
};

} // namespace eng
