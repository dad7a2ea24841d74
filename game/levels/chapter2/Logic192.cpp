/*
 * Passes six button presses to AnswerOrder::press as places 0 to 5, one less than the button's
 * number, all against one counter. Update polls that counter and signals success.
 */
#include "game/levels/chapter2/Logic192.h"

#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/AnswerOrder.h"

namespace game {

void Logic192::One() { AnswerOrder::press(counter, {0}); }
void Logic192::Two() { AnswerOrder::press(counter, {1}); }
void Logic192::Three() { AnswerOrder::press(counter, {2}); }
void Logic192::Four() { AnswerOrder::press(counter, {3}); }
void Logic192::Five() { AnswerOrder::press(counter, {4}); }
void Logic192::Six() { AnswerOrder::press(counter, {5}); }

void Logic192::Update() {
    // Without the solved test, success would be raised again in every frame that finds the counter
    // at 6.
    if (counter == kPresses && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic192, eng::Behaviour) {
    type.field("counter", &Logic192::counter);
    type.op("One", &Logic192::One);
    type.op("Two", &Logic192::Two);
    type.op("Three", &Logic192::Three);
    type.op("Four", &Logic192::Four);
    type.op("Five", &Logic192::Five);
    type.op("Six", &Logic192::Six);
}

} // namespace game
