/*
 * Each frame turns the balloon towards the angle given by the accelerometer, then tests the needle
 * against the balloon's picture. The first contact bursts it and sets `won`, which ends the
 * leaning, the test and the needle's return. Until then, letting go puts the needle back at the
 * place recorded by Start and restarts `anim`.
 */
#include "game/levels/chapter1/Level82.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/chapter1/CornerTest.h"
#include "game/toolkit/Dragger.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Gives null both for a missing object and for one without a UI rectangle, so callers need a
// single test.
eng::RectTransform* rectOf(eng::GameObject* object) {
    return object ? dynamic_cast<eng::RectTransform*>(&object->transform()) : nullptr;
}

} // namespace

void Level82::Start() {
    Level::Start();
    // Records the anchored position, the same one OnRelease writes back; z is only filler, dropped
    // there by xy().
    if (auto* piece = dragger ? rectOf(&dragger->gameObject()) : nullptr)
        basePosition = {piece->anchoredPosition.x, piece->anchoredPosition.y, 0};
    if (!balloon || !needle || !rectOf(balloonImg.get()))
        eng::Log::error("Level82: the balloon, its picture and the needle must be set.");
}

void Level82::Update() {
    if (won || !balloon || !needle) return;
    // Leaning comes first, so the contact test sees the balloon as it stands in this frame.
    leanTheBalloon();
    if (needleOnTheBalloon()) burstTheBalloon();
}

// A phone shaken hard reads more than 1 g sideways: the balloon then lies flat.
float Level82::balloonAngleFor(eng::Vec3 a) {
    // Without the clamp, a reading beyond 1 g would make std::acos return NaN. An x of -1 gives 0
    // degrees, 0 gives 90 and 0.5 gives 120.
    return std::acos(std::clamp(-a.x, -1.f, 1.f)) * kDegreesPerRadian;
}

void Level82::leanTheBalloon() {
    const eng::Vec3 now = balloon->eulerAngles();
    const eng::Vec3 target{0, 0, balloonAngleFor(eng::Input::acceleration())};
    // The balloon eases towards its target by a share of the remaining angle: at rotationSpeed 1
    // and 60 frames a second, going from 90 to 150 degrees starts with a step of 1 degree.
    const float t = eng::Time::delta() * rotationSpeed;
    balloon->setLocalEulerAngles(now + (target - now) * t);
}

bool Level82::needleOnTheBalloon() const {
    const eng::RectTransform* picture = rectOf(balloonImg.get());
    // A hidden picture cannot be hit, and a true result also guarantees that balloonImg is set,
    // which burstTheBalloon relies on.
    return picture && balloonImg->activeInHierarchy() && CornerTest::touches(*needle, *picture);
}

void Level82::burstTheBalloon() {
    won = true;
    // Ends the player's drag, so the needle stays where it struck.
    if (dragger) dragger->setEnabled(false);
    balloonImg->setActive(false);
    if (boomImg) {
        // Only the parent's Image component is switched off; deactivating the parent object would
        // hide its child boomImg as well.
        if (eng::Transform* parent = boomImg->transform().parent())
            if (auto* image = parent->gameObject().getComponent<eng::Image>()) image->setEnabled(false);
        boomImg->setActive(true);
    }
    WaitAndWin(kWinDelay);
}

void Level82::OnRelease() {
    // A release after the burst must not send the needle back or restart the animation during the
    // win delay.
    if (won) return;
    if (auto* piece = dragger ? rectOf(&dragger->gameObject()) : nullptr) piece->anchoredPosition = basePosition.xy();
    if (anim) anim->Restart();
}

ENGINE_REGISTER(Level82, Level) {
    type.field("balloon", &Level82::balloon);
    type.field("needle", &Level82::needle);
    type.field("dragger", &Level82::dragger);
    type.field("balloonImg", &Level82::balloonImg);
    type.field("boomImg", &Level82::boomImg);
    type.field("anim", &Level82::anim);
    type.field("speed", &Level82::speed);
    type.field("detail", &Level82::detail);
    type.field("rotationSpeed", &Level82::rotationSpeed);
    type.field("val", &Level82::val);
    type.opNoArg("OnRelease", &Level82::OnRelease);
    type.opNoArg("BalloonMoving", &Level82::BalloonMoving);
}

} // namespace game
