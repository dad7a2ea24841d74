/*
 * Keeps three press counters and compares them with fixed totals on demand. The button ops raise a
 * counter and rewrite its label at once, so no Update is needed.
 */
#include "game/levels/chapter2/Logic176.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/flow/FrameSignals.h"

#include <string>

namespace game {
namespace {

void show(const eng::Ref<eng::Text>& label, int count) {
    if (label) label->text = std::to_string(count);
}

} // namespace

void Logic176::RedButton() {
    // The extra step is taken on leaving 3 or 6, giving 1, 2, 3, 5, 6, 8, 9, 10, 11, 12: ten
    // presses reach the 12 that Check wants.
    if (countR == 3 || countR == 6) ++countR;
    ++countR;
    show(Red, countR);
}

void Logic176::GreenButton() { show(Green, ++countG); }

void Logic176::BlueButton() { show(Blue, ++countB); }

void Logic176::Check() {
    // The totals must match exactly, and no op lowers a counter, so one press too many fails.
    if (countR == 12 && countG == 3 && countB == 5)
        FrameSignals::success();
    else
        FrameSignals::failure();
}

ENGINE_REGISTER(Logic176, eng::Behaviour) {
    type.field("Red", &Logic176::Red);
    type.field("Green", &Logic176::Green);
    type.field("Blue", &Logic176::Blue);
    type.field("countG", &Logic176::countG);
    type.field("countB", &Logic176::countB);
    type.field("countR", &Logic176::countR);
    type.field("text", &Logic176::text);
    type.op("RedButton", &Logic176::RedButton);
    type.op("GreenButton", &Logic176::GreenButton);
    type.op("BlueButton", &Logic176::BlueButton);
    type.op("Check", &Logic176::Check);
}

} // namespace game
