#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace game {

// Level 185: a right answer is congratulated but opens no next level; a wrong one
// costs a heart. The pressed answer turns green or red.
class Logic185 : public eng::Behaviour {
public:
    eng::Color green{0, 1, 0, 1};
    eng::Color red{1, 0, 0, 1};
    int counter = 0;

    void OnRightAnswer();
    void OnWrongAnswer();
};

} // namespace game
