#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace game {

// Right answers are counted until five: each turns its button green and stays
// pressable, so one right answer may count again. A wrong one costs a try and turns red.
class Logic120 : public eng::Behaviour {
public:
    static constexpr int kTarget = 5;

    eng::Color green{0, 1, 0, 1};
    eng::Color red{1, 0, 0, 1};
    int counter = 0;

    void OnRight();
    void OnWrong();
    void Update() override;
};

} // namespace game
