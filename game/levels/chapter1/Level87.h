#pragma once
#include "game/core/Level.h"

namespace game {

// Both ears held at the same time win the level a second later.
class Level87 : public Level {
public:
    static constexpr float kWinDelay = 1;

    void RightEar(bool state);
    void LeftEar(bool state);

    bool rightEarHeld() const { return rightEar; }
    bool leftEarHeld() const { return leftEar; }

private:
    void winOnce();

    bool rightEar = false;
    bool leftEar = false;
    bool won = false;
};

} // namespace game
