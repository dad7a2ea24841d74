/*
 * Judges a tap against the running count; a tap out of order still advances pos.
 */
#include "game/levels/chapter2/NineButtonOrder.h"

#include "game/levels/chapter2/PressedButton.h"

namespace game {

bool NineButtonOrder::take(int& counter, int& pos, int k, eng::Button* button) {
    ++pos;
    if (counter != k - 1) return false;
    counter = k;
    PressedButton::disable(button);
    return true;
}

} // namespace game
