#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 152: the pumpkin held under a finger while the phone is shaken lets the star
// out; two seconds after it shows, the level is won.
class Logic152 : public eng::Behaviour {
public:
    static constexpr float kStarTime = 2.f;

    eng::Ref<eng::GameObject> Pumpkin;
    eng::Ref<eng::GameObject> Star;
    bool pumpkin = false;

    void Update() override;

private:
    void followFinger();
    eng::Routine showStarThenWin();
};

} // namespace game
