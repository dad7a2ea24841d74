#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level 148: won by turning the phone over, once the level has been open a second.
class Logic148 : public eng::Behaviour {
public:
    static constexpr float kSettle = 1.f;
    static constexpr float kReach = 0.15f;

    void Start() override;
    void Update() override;
    void StartChecking() { Check = true; }

private:
    bool Check = false;
};

} // namespace game
