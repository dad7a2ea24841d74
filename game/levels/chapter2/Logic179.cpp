/*
 * Checks a fixed run of true-or-false answers and scrolls the screens, with both the win test and
 * the scrolling done in FixedUpdate. The answer ops share one counter.
 */
#include "game/levels/chapter2/Logic179.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Scrollbar.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/AnswerOrder.h"

namespace game {

// Places count from 0. This list and the one in False together cover 0 to 5 once each.
void Logic179::True() { AnswerOrder::press(counter, {0, 3, 4}); }
void Logic179::False() { AnswerOrder::press(counter, {1, 2, 5}); }

// No method clears the flag, so one call scrolls on to the end, about two seconds from 0 to 1.
void Logic179::NextScreen() { nextScreen = true; }

// The scroll moves by the smoothed frame time, not the physics step.
void Logic179::FixedUpdate() {
    if (counter == kPresses && !FrameSignals::solved()) FrameSignals::success();
    if (nextScreen && scrollbar && scrollbar->value() < 1.f)
        scrollbar->setValue(scrollbar->value() + kScrollPerSecond * eng::Time::smoothDelta());
}

ENGINE_REGISTER(Logic179, eng::Behaviour) {
    type.field("Parent", &Logic179::Parent);
    type.field("scrollbar", &Logic179::scrollbar);
    type.field("counter", &Logic179::counter);
    type.field("nextScreen", &Logic179::nextScreen);
    type.op("True", &Logic179::True);
    type.op("False", &Logic179::False);
    type.op("NextScreen", &Logic179::NextScreen);
}

} // namespace game
