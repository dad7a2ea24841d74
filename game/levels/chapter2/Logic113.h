#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 113: help the chick out of its egg. Taps on the egg crack it, and the third one
// breaks it (a heart). Kept warm, it hatches: by a finger held on it, or by the hen
// carried onto it, where she sits; three seconds of warmth in all, then the chick looks
// out and the level is won.
class Logic113 : public eng::Behaviour {
public:
    static constexpr float kTapSeconds = 0.25f;  // a touch shorter than this is a tap
    static constexpr int kTapsToBreak = 3;
    static constexpr float kHatchSeconds = 3;    // of warmth
    static constexpr float kSitReach = 0.7f;     // the hen let go this near sits on the egg
    static constexpr float kSitHeight = 0.3f;    // above the egg's middle
    static constexpr float kWinDelay = 1.5f;

    eng::Ref<eng::GameObject> Egg;
    eng::Ref<eng::GameObject> Hen;
    eng::Ref<eng::GameObject> Crack1;
    eng::Ref<eng::GameObject> Crack2;
    eng::Ref<eng::GameObject> Broken;
    eng::Ref<eng::GameObject> Chick;
    float warmth = 0;  // seconds
    int cracks = 0;

    static bool isTap(float heldSeconds) { return heldSeconds < kTapSeconds; }

    void Start() override;
    void Update() override;
    void Win();

private:
    void press();
    void letGo();
    void crack();
    void hatch();
    bool henSitting() const;

    bool onEgg_ = false;
    bool carryingHen_ = false;
    float held_ = 0;
    bool done_ = false;
};

} // namespace game
