#pragma once
#include "game/core/Level.h"

namespace game {

// The turned-stick matchstick puzzle: a drag of the stick counts as a move only once
// the stick (the first child of the first dragger) has been turned about the screen axis.
class Level10 : public Level {
public:
    void IncreaseMoves() override;

private:
    bool stickTurned() const;
    eng::Routine openMoveLockAfterASecond();

    bool allowMove = true;
};

} // namespace game
