#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <vector>

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Every white line swiped away: the level is won when none of them is shown any more.
// Each swipeable object judges its own swipe (SwipeCheck).
class Leve23 : public Level {
public:
    std::vector<eng::Ref<eng::GameObject>> whiteLines;

    void CheckLevelWon();
};

} // namespace game
