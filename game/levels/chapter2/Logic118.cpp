/*
 * Hands each tap with both counts to NineButtonOrder and answers a refused one with a failure
 * whose form depends on the button's number. Update() watches the counts and signals success only
 * while the level is not yet solved.
 */
#include "game/levels/chapter2/Logic118.h"

#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PartialFailure.h"

namespace game {

void Logic118::press(int k, eng::Button* button) {
    if (NineButtonOrder::take(counter, pos, k, button)) return;
    if (k <= 2)
        FrameSignals::failure();
    else
        PartialFailure::heartAndOverlay();
}

void Logic118::Update() {
    const bool done = counter == NineButtonOrder::kButtons || pos == NineButtonOrder::kButtons;
    if (done && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic118, eng::Behaviour) {
    type.field("counter", &Logic118::counter);
    type.field("pos", &Logic118::pos);
    NineButtonOrder::registerOperations(type);
}

} // namespace game
