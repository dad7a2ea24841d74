/*
 * Hands each button's zero-based place and the shared counter to AnswerOrder::press, then watches
 * that counter in Update.
 */
#include "game/levels/chapter2/Logic190.h"

#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/AnswerOrder.h"

namespace game {

void Logic190::Moon() { AnswerOrder::press(counter, {0}); }
void Logic190::Earth() { AnswerOrder::press(counter, {1}); }
void Logic190::Sun() { AnswerOrder::press(counter, {2}); }
void Logic190::Universe() { AnswerOrder::press(counter, {3}); }

void Logic190::Update() {
    // The solved test keeps success from being signalled again on later frames while the counter
    // still stands at 4.
    if (counter == kPresses && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic190, eng::Behaviour) {
    type.field("counter", &Logic190::counter);
    type.op("Moon", &Logic190::Moon);
    type.op("Earth", &Logic190::Earth);
    type.op("Sun", &Logic190::Sun);
    type.op("Universe", &Logic190::Universe);
}

} // namespace game
