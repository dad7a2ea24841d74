#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// The level's countdown: shows the time left as "mm:ss" and reports the time-out to
// the game manager once it passes zero.
class Timer : public eng::Behaviour {
public:
    bool run = false;
    eng::Ref<eng::Text> timerText;

    void StartTimer(float t);
    float timeLeft() const { return timer; }

    // "01:15" for 75.2 seconds.
    static std::string format(float seconds);

    void Update() override;

private:
    float timer = 100;
};

} // namespace game
