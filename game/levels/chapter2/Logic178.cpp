/*
 * Turns four button ops into one ordered sequence. Each op passes AnswerOrder::press the shared
 * counter and the place of its ball, counted from 0, and Update reports success at four.
 */
#include "game/levels/chapter2/Logic178.h"

#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/AnswerOrder.h"

namespace game {

void Logic178::BeachBall() { AnswerOrder::press(counter, {0}); }
void Logic178::TennisBall() { AnswerOrder::press(counter, {1}); }
void Logic178::BasketBall() { AnswerOrder::press(counter, {2}); }
void Logic178::BowlingBall() { AnswerOrder::press(counter, {3}); }

void Logic178::Update() {
    // The counter can stay at 4, so solved() keeps success from being sent again.
    if (counter == kPresses && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic178, eng::Behaviour) {
    type.field("counter", &Logic178::counter);
    type.op("BeachBall", &Logic178::BeachBall);
    type.op("TennisBall", &Logic178::TennisBall);
    type.op("BasketBall", &Logic178::BasketBall);
    type.op("BowlingBall", &Logic178::BowlingBall);
}

} // namespace game
