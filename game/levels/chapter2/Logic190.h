#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Four bodies of the sky pressed from the smallest to the biggest.
class Logic190 : public eng::Behaviour {
public:
    static constexpr int kPresses = 4;

    int counter = 0;  // right presses so far

    void Moon();
    void Earth();
    void Sun();
    void Universe();
    void Update() override;
};

} // namespace game
