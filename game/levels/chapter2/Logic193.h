#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <array>

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 193: four clocks tick at four speeds while the player picks an answer; only
// one of them keeps time. The pressed answer turns green or red.
class Logic193 : public eng::Behaviour {
public:
    static constexpr float kTick = 1.f;
    static constexpr float kWinDelay = 1.f;
    // Degrees per tick of the second, minute and hour hand of clocks 1 to 4.
    static constexpr std::array<std::array<float, 3>, 4> kSteps{{{6, 0.6f, 0.06f}, {4, 0.4f, 0.04f},
                                                                  {8, 0.8f, 0.08f}, {3, 0.3f, 0.03f}}};

    float timer = 0;
    eng::Ref<eng::GameObject> cs1, cm1, ch1;
    eng::Ref<eng::GameObject> cs2, cm2, ch2;
    eng::Ref<eng::GameObject> cs3, cm3, ch3;
    eng::Ref<eng::GameObject> cs4, cm4, ch4;
    eng::Ref<eng::GameObject> LevelChangeImage;
    eng::Color green{0, 1, 0, 1};
    eng::Color red{1, 0, 0, 1};

    void Update() override;
    void OnRight();
    void OnWrong();
    void Win();

private:
    void tick();
};

} // namespace game
