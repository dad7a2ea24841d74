#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"
#include "game/levels/chapter1/Button41.h"

#include <vector>

namespace game {

// Switches to be set each to its required state before the check: a wrong check costs
// a try and fails only when none is left.
class Level41 : public Level {
public:
    std::vector<ButtonType41> buttonType41s;
    std::vector<eng::Ref<Button41>> button41s;

    void CheckLevelWin();
};

} // namespace game
