#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Five buttons pressed in their order, First to Fifth.
class Logic197 : public eng::Behaviour {
public:
    static constexpr int kPresses = 5;

    int counter = 0;  // right presses so far

    void First();
    void Second();
    void Third();
    void Fourth();
    void Fifth();
    void Update() override;
};

} // namespace game
