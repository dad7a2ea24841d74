/*
 * Passes each tap to NineButtonOrder and signals failure at once when it is refused. Update()
 * looks only at the taps taken in order, not at pos.
 */
#include "game/levels/chapter2/Logic122.h"

#include "game/flow/FrameSignals.h"

namespace game {

void Logic122::press(int k, eng::Button* button) {
    if (!NineButtonOrder::take(counter, pos, k, button)) FrameSignals::failure();
}

void Logic122::Update() {
    if (counter == NineButtonOrder::kButtons && !FrameSignals::solved()) FrameSignals::success();
}

ENGINE_REGISTER(Logic122, eng::Behaviour) {
    type.field("counter", &Logic122::counter);
    type.field("pos", &Logic122::pos);
    NineButtonOrder::registerOperations(type);
}

} // namespace game
