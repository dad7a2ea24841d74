#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace game {

// Level 116: a jar whose metal lid is screwed on too tight. The jar can be carried
// (by its body or its lid) and held under one of the sink's two taps, which run while
// it is held there. Hot water warms the lid until it has grown loose; cold water
// cools it tight again. A tap on the lid (a press let go without moving) only makes a
// tight lid wobble; a loose one comes off, the pickles show and the level is won a
// second later.
class Logic116 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;
    static constexpr float kUnderTap = 0.5f;   // sideways from the spout, world units
    static constexpr float kStreamLength = 2.3f; // how far below the spout the water reaches
    static constexpr float kWarmTime = 1.5f;   // seconds under the hot water
    static constexpr float kTapSlack = 0.15f;  // a press that moves less than this is a tap
    static constexpr float kWobbleTime = 0.4f;
    static constexpr float kWobbleDegrees = 8;
    static constexpr float kWinDelay = 1.f;
    static constexpr float kLeft = -2.2f, kRight = 2.2f, kBottom = -3.2f, kTop = 0.9f;

    eng::Ref<eng::GameObject> Jar, Lid, HotTap, ColdTap, HotWater, ColdWater, Steam, Pickles;

    void Start() override;
    void Update() override;

    float warmth() const { return warmth_; }
    bool loose() const { return warmth_ >= kWarmTime; }
    bool opened() const { return opened_; }

private:
    void carry();
    void letGo();
    void runTaps(float dt);
    void wobble(float dt);
    void twistLid();
    bool under(const eng::Ref<eng::GameObject>& tap) const;

    bool holding_ = false;
    bool pressedLid_ = false;
    bool opened_ = false;
    float warmth_ = 0;
    float wobbleLeft_ = 0;
    eng::Vec3 grabOffset_;
    eng::Vec3 pressedAt_;
};

} // namespace game
