/*
 * Compares each frame's acceleration with a running average and calls PerformShakeActions when
 * they differ enough. Start must run before the first Update, since it prepares the factor, the
 * threshold and the average.
 */
#include "game/toolkit/Acceleratometer.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace game {

eng::Ref<Acceleratometer> Acceleratometer::instance;

void Acceleratometer::Awake() {
    if (!instance) instance = this;
}

void Acceleratometer::Start() {
    lpff = accUpdateInterval / lpkwis;
    // Squared once so that Update can compare without a square root: 2 becomes 4, and a difference
    // of (2, 1, 0) gives 5 and counts as a shake.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // Starting from the current reading keeps gravity from looking like a shake in the first
    // frames.
    lpv = eng::Input::acceleration();
}

void Acceleratometer::Update() {
    const eng::Vec3 a = eng::Input::acceleration();
    // The factor is per frame, not per second: the average follows in about a second
    // at 60 frames a second.
    lpv = lpv + (a - lpv) * lpff;
    const eng::Vec3 d = a - lpv;
    if (d.x * d.x + d.y * d.y + d.z * d.z >= shakeDetectionThreshold) PerformShakeActions();
}

void Acceleratometer::PerformShakeActions() {
    if (invokeOnce && invoked) return;
    if (!OnShake.empty()) OnShake.invoke();
    // Set even when OnShake is empty, so hasShaken still reports the shake.
    invoked = true;
}

ENGINE_REGISTER(Acceleratometer, eng::Behaviour) {
    type.field("invokeOnce", &Acceleratometer::invokeOnce);
    type.field("OnShake", &Acceleratometer::OnShake);
    type.field("shakeDetectionThreshold", &Acceleratometer::shakeDetectionThreshold);
    type.opNoArg("PerformShakeActions", &Acceleratometer::PerformShakeActions);
}

} // namespace game
