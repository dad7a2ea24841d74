#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A chapter-1 level button of the main menu: plays its level.
class LevelSelectionButton : public eng::Behaviour {
public:
    int levelIndex = 0;

    void OnClickButton();
};

} // namespace game
