#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class Animator;
class GameObject;
} // namespace eng

namespace game {

// Four nested dolls, opened one after another by spreading two fingers: every 1200
// pixels that the two fingers move apart open the next doll. The right answer counts
// only once all four are open; before that it is a wrong try like any other answer.
class Logic145 : public eng::Behaviour {
public:
    static constexpr int kDolls = 4;
    static constexpr float kSpreadPerDoll = 1200.f;

    eng::Color green{0, 1, 0, 1};
    eng::Color red{1, 0, 0, 1};
    int counter = 0;  // dolls opened
    float BusScaleSpeed = 0;
    eng::Ref<eng::GameObject> Bus;
    eng::Vec2 position1, position2;
    eng::Ref<eng::Animator> anim, anim1, anim2, anim3;
    float position = 0;  // spread gathered for the doll being opened

    void Update() override;
    void OnRight();
    void OnWrong();

private:
    void openNextDoll();
};

} // namespace game
