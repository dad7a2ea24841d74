#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Level 117: a glass of water stands on a shelf above a thirsty flower and the finger
// cannot move it. The glass leans with the phone: tipped far enough towards the flower
// it pours, the flower blooms and the level is won; tipped the other way it spills on
// the floor, a wrong try, and it is full again once it stands upright.
class Logic117 : public eng::Behaviour {
public:
    static constexpr float kPourAngle = 45;    // degrees the phone leans
    static constexpr float kUprightAngle = 15;
    static constexpr float kMaxLean = 110;
    static constexpr float kBloomAfter = 1.f;  // seconds of pouring
    static constexpr float kWinDelay = 1.f;

    eng::Ref<eng::GameObject> Glass, Water, Stream, Spill, Puddle, Wilted, Bloom;

    void Start() override;
    void Update() override;

    // How far the phone leans, in degrees: positive with its right side down.
    static float lean();

private:
    void pour();
    void spill();

    bool empty_ = false;
    bool bloomed_ = false;
    float poured_ = 0;
};

} // namespace game
