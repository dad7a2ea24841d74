#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Seven answers in their order (one, two, three, five, seven, eight, nine: there is no
// four or six), on screens that slide left once the next-screen button is pressed.
class Logic196 : public eng::Behaviour {
public:
    static constexpr int kPresses = 7;
    static constexpr float kSlideTargetX = -2.f;
    static constexpr float kSlideSpeed = 5.f;  // units per second

    eng::Ref<eng::GameObject> Parent;
    int counter = 0;
    bool nextScreen = false;

    void One();
    void Two();
    void Three();
    void Five();
    void Seven();
    void Eight();
    void Nine();
    void NectScreen();
    void Update() override;
};

} // namespace game
