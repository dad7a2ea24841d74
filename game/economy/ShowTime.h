#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>

namespace eng {
class Text;
}

namespace game {

// The chapter-2 lives label: "You have 3 lives." from the run's chapter-2 health.
class ShowTime : public eng::Behaviour {
public:
    eng::Ref<eng::Text> timeText;
    eng::Ref<eng::GameObject> splash;
    eng::Ref<eng::GameObject> home;

    void Update() override;

private:
    // The "Health" of the run's HealthState; nothing while there is none.
    std::optional<int> chapter2Health() const;
    eng::Routine play();
};

} // namespace game
