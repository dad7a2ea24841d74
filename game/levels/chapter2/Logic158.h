#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 158: nine waves, one every one to two seconds (the first after two to four).
// Each wave drops a copy of `Apple` from above the picture and, one time in two, sends
// a copy of `AppleReverse` up from below. A tap takes what is on layer 8; a tap on what
// is on layer 9 stops it and costs a heart. The level is won seven seconds after the
// eighth wave, or after the ninth thing taken if that comes first.
class Logic158 : public eng::Behaviour {
public:
    static constexpr int kTakenLayer = 8;
    static constexpr int kWrongLayer = 9;
    static constexpr int kWaves = 9;
    static constexpr float kWinDelay = 7;
    static constexpr float kEnterY = 10;
    static constexpr float kSpread = 1.5f;

    std::string Apple;
    std::string AppleReverse;
    float timer = 0;
    float maxTime = 0;
    int counter = 0;
    int count = 0;

    void Start() override;
    void Update() override;

private:
    void launchWave();
    void launch(const std::string& templateName, float y);
    void tap();
    eng::Routine winSoon();
};

} // namespace game
