#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class Button;
} // namespace eng

namespace game {

// Patience: the answer button sleeps for the first 10 seconds and only then can be
// pressed; pressing it sets the animator's "Right" and wins two seconds later. Every
// other button is a wrong try.
class Logic115 : public eng::Behaviour {
public:
    static constexpr float kWakeSeconds = 10.f;
    static constexpr float kWinDelay = 2.f;

    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::Button> button;

    void Start() override;
    void Select();
    void Wrong();
    // Called 10 seconds after the start: the answer button can be pressed.
    void WakeUp();
    // The success signal; called two seconds after the answer.
    void Win();
};

} // namespace game
