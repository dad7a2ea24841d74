/*
 * Sends five button presses to AnswerOrder::press as places 0 to 4 with one shared counter. The
 * handlers never signal success themselves; Update does so when it finds the counter at 5.
 */
#include "game/levels/chapter2/Logic197.h"

#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/AnswerOrder.h"

namespace game {

void Logic197::First() { AnswerOrder::press(counter, {0}); }
void Logic197::Second() { AnswerOrder::press(counter, {1}); }
void Logic197::Third() { AnswerOrder::press(counter, {2}); }
void Logic197::Fourth() { AnswerOrder::press(counter, {3}); }
void Logic197::Fifth() { AnswerOrder::press(counter, {4}); }

void Logic197::Update() {
    // The solved test stops a repeat on the following frames.
    if (counter == kPresses && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic197, eng::Behaviour) {
    type.field("counter", &Logic197::counter);
    type.op("First", &Logic197::First);
    type.op("Second", &Logic197::Second);
    type.op("Third", &Logic197::Third);
    type.op("Fourth", &Logic197::Fourth);
    type.op("Fifth", &Logic197::Fifth);
}

} // namespace game
