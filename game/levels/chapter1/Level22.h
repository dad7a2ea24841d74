#pragma once
#include "game/core/Level.h"

namespace game {

// Twelve numbered buttons to be tapped from 11 down to 0. A tap out of order costs a
// try and shows the fail panel at once.
class Level22 : public Level {
public:
    int total = 12;

    void OnSubmitAnswer(int i);
};

} // namespace game
