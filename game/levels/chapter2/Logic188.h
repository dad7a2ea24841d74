#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 188: answer buttons whose labels turn green or red, and a box the finger can
// push aside until the level is solved.
class Logic188 : public eng::Behaviour {
public:
    static constexpr float kWinDelay = 1.f;

    bool isMoving = false;
    eng::Ref<eng::GameObject> Box;
    eng::Color green;
    eng::Color red;

    void Update() override;
    void OnRightAnswer();
    void OnWrongAnswer();
    void Win();
};

} // namespace game
