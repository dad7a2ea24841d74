#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Four balls pressed from the lightest to the heaviest.
class Logic178 : public eng::Behaviour {
public:
    static constexpr int kPresses = 4;

    int counter = 0;  // right presses so far

    void BeachBall();
    void TennisBall();
    void BasketBall();
    void BowlingBall();
    void Update() override;
};

} // namespace game
