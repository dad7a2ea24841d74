/*
 * Turns the pointer into a carry of the jar or a tap on its lid, then updates the running water,
 * the warmth and the wobble. Warmth links the two halves: runTaps() raises or clears it, and
 * letGo() reads it to choose between twisting the lid off and wobbling it. Once opened_ is set, no
 * new press is taken.
 */
#include "game/levels/chapter2/Logic116.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/levels/chapter2/LevelObjects.h"
#include "game/levels/chapter2/PointerPick.h"

#include <algorithm>
#include <cmath>

namespace game {

void Logic116::Start() {
    LevelObjects::show(HotWater, false);
    LevelObjects::show(ColdWater, false);
    LevelObjects::show(Steam, false);
    LevelObjects::show(Pickles, false);
}

void Logic116::Update() {
    const float dt = eng::Time::delta();
    // Jar is checked here because carry() and twistLid() use it unchecked; holding_ and
    // pressedLid_ can become true only in this block.
    if (eng::Input::pointerPressed() && !opened_ && Jar) {
        const PointerPick pick = PointerPick::underPointer();
        pressedLid_ = pick.objectNamed("Lid");
        holding_ = pressedLid_ || pick.objectNamed("Jar");
        pressedAt_ = DragDepth::pointerWorldPoint(kDepth);
        // Keeps the jar from jumping to the finger: pressed 0.3 left of its centre, it stays 0.3
        // to the right of the finger.
        grabOffset_ = Jar->transform().position() - pressedAt_;
    }
    if (eng::Input::pointerHeld() && holding_) carry();
    // Comes before runTaps(), so the water stops in the same frame as the release.
    if (eng::Input::pointerReleased()) letGo();
    runTaps(dt);
    wobble(dt);
}

void Logic116::carry() {
    const eng::Vec3 to = DragDepth::pointerWorldPoint(kDepth) + grabOffset_;
    Jar->transform().setPosition({std::clamp(to.x, kLeft, kRight), std::clamp(to.y, kBottom, kTop), to.z});
}

void Logic116::letGo() {
    // Compares only the points of press and release, so a press that wanders off and comes back
    // within 0.15 is still a tap.
    const bool tapped = pressedLid_ && (DragDepth::pointerWorldPoint(kDepth) - pressedAt_).length() < kTapSlack;
    holding_ = false;
    pressedLid_ = false;
    if (!tapped || opened_) return;
    if (loose())
        twistLid();
    else
        wobbleLeft_ = kWobbleTime;
}

void Logic116::runTaps(float dt) {
    const bool hot = holding_ && under(HotTap);
    const bool cold = holding_ && under(ColdTap);
    LevelObjects::show(HotWater, hot);
    LevelObjects::show(ColdWater, cold);
    // Warmth is kept when the jar leaves the hot water, so 1 second now and 0.5 later add up to
    // loose. Cold water clears it all at once.
    if (hot) warmth_ = std::min(kWarmTime, warmth_ + dt);
    if (cold) warmth_ = 0;
    LevelObjects::show(Steam, loose() && !opened_);
}

bool Logic116::under(const eng::Ref<eng::GameObject>& tap) const {
    if (!tap || !Jar) return false;
    const eng::Vec3 spout = tap->transform().position();
    const eng::Vec3 jar = Jar->transform().position();
    // With the spout at height 0, the jar must be between -2.3 and 0, and less than 0.5 to either
    // side.
    return std::abs(jar.x - spout.x) < kUnderTap && jar.y < spout.y && jar.y > spout.y - kStreamLength;
}

void Logic116::wobble(float dt) {
    if (!Lid || opened_) return;
    wobbleLeft_ = std::max(0.f, wobbleLeft_ - dt);
    // The sine runs from 16 radians down to 0, about two and a half swings, and the lid ends
    // level.
    const float swing = wobbleLeft_ > 0 ? std::sin(wobbleLeft_ * 40) * kWobbleDegrees : 0;
    Lid->transform().setEulerAngles({0, 0, swing});
}

void Logic116::twistLid() {
    // Set first, since wobble() runs later in this same frame and would otherwise turn the lid
    // level again.
    opened_ = true;
    if (Lid) {
        Lid->transform().setPosition(Jar->transform().position() + eng::Vec3{0.95f, 0.35f, 0});
        Lid->transform().setEulerAngles({0, 0, -35});
    }
    LevelObjects::show(HotWater, false);
    LevelObjects::show(ColdWater, false);
    LevelObjects::show(Steam, false);
    LevelObjects::show(Pickles, true);
    StartRoutine(LevelObjects::succeedAfter(kWinDelay));
}

ENGINE_REGISTER(Logic116, eng::Behaviour) {
    type.field("Jar", &Logic116::Jar);
    type.field("Lid", &Logic116::Lid);
    type.field("HotTap", &Logic116::HotTap);
    type.field("ColdTap", &Logic116::ColdTap);
    type.field("HotWater", &Logic116::HotWater);
    type.field("ColdWater", &Logic116::ColdWater);
    type.field("Steam", &Logic116::Steam);
    type.field("Pickles", &Logic116::Pickles);
}

} // namespace game
