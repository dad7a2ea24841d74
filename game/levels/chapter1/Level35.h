#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class TweenAnimation;
} // namespace eng

namespace game {

// Two drops to make: the second plays the scale animation and wins after the delay.
class Level35 : public Level {
public:
    eng::Ref<eng::TweenAnimation> scale;
    float winDelay = 3;

    // At each successful drop.
    void CheckToWin();

private:
    int objectsDroped = 0;
};

} // namespace game
