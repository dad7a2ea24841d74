#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Right answers are counted until five, in the scene's own green; a right answer stays
// pressable and may count again. A wrong one turns the scene's red and costs a try.
class Logic124 : public eng::Behaviour {
public:
    static constexpr int kTarget = 5;

    eng::Color red{1, 0, 0, 1};
    eng::Color green{0, 1, 0, 1};
    int counter = 0;
    eng::Ref<eng::GameObject> LevelChangeImage;

    void OnRightAnswer();
    void OnWrongAnswer();
    void Update() override;
};

} // namespace game
