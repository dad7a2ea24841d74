#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class TweenAnimation;
} // namespace eng

namespace game {

// The lid first, then the pouring: pouring with the lid on plays the final liquid and
// wins 3 seconds later; without it the level fails.
class Level36 : public Level {
public:
    eng::Ref<eng::TweenAnimation> finalLiquid;

    void LidIsCovered(bool state);
    void CheckToWin();

private:
    bool lidIsConvered = false;
};

} // namespace game
