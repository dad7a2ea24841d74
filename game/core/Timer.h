#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

// The level's countdown: shows the time left as "mm:ss" and reports the time-out to
// the game manager once it passes zero. It holds while one of the panels that block
// play (`holdWhileShown`, set in the scene) is up, and with the game's time behind a
// full-screen ad.
class Timer : public eng::Behaviour {
public:
    bool run = false;
    eng::Ref<eng::Text> timerText;
    std::vector<eng::Ref<eng::GameObject>> holdWhileShown;

    void StartTimer(float t);
    float timeLeft() const { return timer; }

    // "01:15" for 75.2 seconds.
    static std::string format(float seconds);

    void Update() override;
    bool held() const;

private:
    float timer = 100;
};

} // namespace game
