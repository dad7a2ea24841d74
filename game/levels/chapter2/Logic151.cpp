/*
 * Samples the attitude in each fixed step and lets the button act on the latest sample. Once
 * accepted, a press wins after the delay even if the phone is turned back.
 */
#include "game/levels/chapter2/Logic151.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/flow/FrameSignals.h"

#include <cmath>

namespace game {

void Logic151::Start() {
    eng::Input::gyro().setEnabled(true);
    isTilt = false;
}

void Logic151::FixedUpdate() {
    eng::Quaternion q = eng::Input::gyro().attitude();
    // The absolute value matters because q and -q are the same rotation. An identity attitude sums
    // to 1 and fails the test.
    isTilt = std::fabs(q.x + q.y + q.z + q.w) < kReach;
}

void Logic151::Button() {
    if (!isTilt) return;
    if (text) text->text = "1";
    Invoke("Win", kWinDelay);
}

void Logic151::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic151, eng::Behaviour) {
    type.field("text", &Logic151::text);
    type.op("Button", &Logic151::Button);
    type.op("Win", &Logic151::Win);
}

} // namespace game
