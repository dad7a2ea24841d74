/*
 * Turns a keypad entry into a win or a failed try when the operation registered as Check is
 * called.
 */
#include "game/levels/chapter2/Logic138.h"

#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"

namespace game {

void Logic138::Check() {
    if (entered("70773"))
        FrameSignals::success();
    else
        FrameSignals::failure();
}

ENGINE_REGISTER(Logic138, KeypadLogic) { type.op("Check", &Logic138::Check); }

} // namespace game
