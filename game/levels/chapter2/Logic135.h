#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Right answers are counted until four: each turns its label green and stays
// pressable. A wrong one costs a try and turns its label red.
class Logic135 : public eng::Behaviour {
public:
    static constexpr int kTarget = 4;

    eng::Color green{0, 1, 0, 1};
    eng::Color red{1, 0, 0, 1};
    eng::Ref<eng::GameObject> LevelChangeImage;
    int counter = 0;

    void OnRightAnswer();
    void OnWrongAnswer();
    void Update() override;
};

} // namespace game
