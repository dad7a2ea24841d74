#include "game/levels/chapter2/Logic148.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"

#include <cmath>

namespace game {

void Logic148::Start() {
    eng::Input::gyro().setEnabled(true);
    Invoke("StartChecking", kSettle);
}

// A half turn (w near 0) about an axis in the screen's plane (z near 0): face down.
void Logic148::Update() {
    eng::Quaternion attitude = eng::Input::gyro().attitude();
    if (Check && std::fabs(attitude.z) < kReach && std::fabs(attitude.w) < kReach) FrameSignals::success();
}

ENGINE_REGISTER(Logic148, eng::Behaviour) { type.op("StartChecking", &Logic148::StartChecking); }

} // namespace game
