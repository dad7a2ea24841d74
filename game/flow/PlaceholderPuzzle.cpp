/*
 * Compares the tapped choice with rightAnswer and passes the result to FrameSignals.
 */
#include "game/flow/PlaceholderPuzzle.h"

#include "engine/core/Reflect.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/flow/FrameSignals.h"

namespace game {

void PlaceholderPuzzle::Answer(int choice) {
    // Taps count only while a BackgroundBehaviour exists and the puzzle is unsolved; after a wrong
    // answer the player may tap again until then.
    if (!BackgroundBehaviour::instance() || FrameSignals::solved()) return;
    if (choice == rightAnswer)
        FrameSignals::success();
    else
        FrameSignals::failure();
}

ENGINE_REGISTER(PlaceholderPuzzle, eng::Behaviour) {
    type.field("rightAnswer", &PlaceholderPuzzle::rightAnswer);
    type.op("Answer", &PlaceholderPuzzle::Answer);
}

} // namespace game
