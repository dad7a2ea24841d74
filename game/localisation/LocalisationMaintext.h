#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A text label of a chapter-1 level object: shows its level's text in the player's
// language, asked anew every time it is enabled. `ID` tells which of its level's texts
// it is on levels with several.
class LocalisationMaintext : public eng::Behaviour {
public:
    int ID = 0;

    void OnEnable() override;
};

} // namespace game
