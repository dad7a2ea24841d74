#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A text label that shows the game's title in the player's language (the splash's
// title), written every time it is enabled.
class GameTitle : public eng::Behaviour {
public:
    void OnEnable() override;
};

} // namespace game
