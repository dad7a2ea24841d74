/*
 * Checks seven presses against a fixed order and slides the screens when asked. The answer
 * handlers share one counter through AnswerOrder::press, while NectScreen only sets a flag that
 * Update acts on. The slide and the win test are independent, so the order can be completed before
 * the slide ends.
 */
#include "game/levels/chapter2/Logic196.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/AnswerOrder.h"

namespace game {

void Logic196::One() { AnswerOrder::press(counter, {0}); }
void Logic196::Two() { AnswerOrder::press(counter, {1}); }
void Logic196::Three() { AnswerOrder::press(counter, {2}); }
// The argument is the place in the order, not the number on the button: with no four, Five is
// place 3.
void Logic196::Five() { AnswerOrder::press(counter, {3}); }
void Logic196::Seven() { AnswerOrder::press(counter, {4}); }
void Logic196::Eight() { AnswerOrder::press(counter, {5}); }
void Logic196::Nine() { AnswerOrder::press(counter, {6}); }

void Logic196::NectScreen() { nextScreen = true; }

void Logic196::Update() {
    if (nextScreen && Parent) {
        eng::Transform& screens = Parent->transform();
        eng::Vec3 at = screens.position();
        // Taking y and z from the current position keeps the slide horizontal.
        const eng::Vec3 target{kSlideTargetX, at.y, at.z};
        const eng::Vec3 way = target - at;
        const float distance = way.length();
        const float step = kSlideSpeed * eng::Time::delta();
        // At a frame time of 0.02 the step is 0.1, so 5 units take about a second. The last step
        // lands on the target instead of passing it, and a distance of zero never reaches the
        // division.
        screens.setPosition(distance <= step ? target : at + way * (step / distance));
    }
    if (counter == kPresses && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic196, eng::Behaviour) {
    type.field("Parent", &Logic196::Parent);
    type.field("counter", &Logic196::counter);
    type.field("nextScreen", &Logic196::nextScreen);
    type.op("One", &Logic196::One);
    type.op("Two", &Logic196::Two);
    type.op("Three", &Logic196::Three);
    type.op("Five", &Logic196::Five);
    type.op("Seven", &Logic196::Seven);
    type.op("Eight", &Logic196::Eight);
    type.op("Nine", &Logic196::Nine);
    type.op("NectScreen", &Logic196::NectScreen);
}

} // namespace game
