/*
 * Accepts a press only if the caller's counter is among the answer's places: with places 0 and 2,
 * counts 0 and 2 pass and 1 fails.
 */
#include "game/levels/chapter2/AnswerOrder.h"

#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

#include <algorithm>

namespace game {

void AnswerOrder::press(int& counter, std::initializer_list<int> rightPlaces) {
    if (std::find(rightPlaces.begin(), rightPlaces.end(), counter) == rightPlaces.end()) {
        FrameSignals::failure();
        return;
    }
    PressedButton::disable();
    ++counter;
}

} // namespace game
