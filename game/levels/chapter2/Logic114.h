#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
} // namespace eng

namespace game {

// Against the clock: the start button lifts the cover and sets the text animation
// going; then five right answers must be found before the time bar runs out. The bar
// waits 4 seconds, then shrinks from 100 to 0 over the next 10. A wrong answer costs a
// heart but the player goes on.
class Logic114 : public eng::Behaviour {
public:
    static constexpr int kRightAnswers = 5;
    static constexpr float kGraceSeconds = 4.f;
    static constexpr float kBarHeight = 100.f;

    eng::Ref<eng::Animator> anim;
    int counter = 0;
    eng::Ref<eng::Image> image;  // the time bar
    float timer = 0;
    bool isComp = false;
    bool isStart = false;
    bool hasPassed = false;

    void Start() override;
    void Update() override;
    void Play(eng::GameObject* cover);
    void O(eng::Button* button);
    void Q();
    // The success signal; called a second after the fifth right answer.
    void Win();

    // The bar's width at a time after the start: 140 - 10 x seconds.
    static float barWidthAt(float seconds) { return 140.f - 10.f * seconds; }

private:
    bool timeUpShown_ = false;
};

} // namespace game
