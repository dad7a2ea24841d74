#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace game {

// Level 167: a countdown of three seconds on the clock. Three taps on the timer within
// it break the timer and win at nine seconds; fewer cost a heart and start the level
// again. The countdown waits while the frame's hint panel is open.
class Logic167 : public eng::Behaviour {
public:
    static constexpr float kCountdown = 4.f;
    static constexpr int kTaps = 3;
    static constexpr float kWinAt = 9.f;

    eng::Ref<eng::Text> Clock;
    eng::Ref<eng::GameObject> Timer;
    eng::Ref<eng::GameObject> TimerBreak;
    float timer = 0;
    int count = 0;

    void Update() override;

private:
    void showCountdown();
    void countTaps();
};

} // namespace game
