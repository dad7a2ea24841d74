#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Six buttons pressed in their order, One to Six.
class Logic192 : public eng::Behaviour {
public:
    static constexpr int kPresses = 6;

    int counter = 0;  // right presses so far

    void One();
    void Two();
    void Three();
    void Four();
    void Five();
    void Six();
    void Update() override;
};

} // namespace game
