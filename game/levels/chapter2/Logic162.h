#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace eng {
class Animator;
class GameObject;
} // namespace eng

namespace game {

// Level 162: two fingers pinch the bus smaller (or spread it bigger). Once its scale
// vector is shorter than 178 it stops changing, its animator drives it on, and the
// level is won seven seconds later.
class Logic162 : public eng::Behaviour {
public:
    static constexpr float kSmallEnough = 178;
    static constexpr float kWinDelay = 7;

    float BusScaleSpeed = 0;
    eng::Ref<eng::GameObject> Bus;
    eng::Vec2 position1, position2;
    eng::Ref<eng::Animator> anim;
    bool passed = false;

    void Update() override;

private:
    eng::Routine winSoon();
};

} // namespace game
