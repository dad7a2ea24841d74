/*
 * Remembers the last state reported for each ear, and a report that finds the other ear held
 * starts the win.
 */
#include "game/levels/chapter1/Level87.h"

#include "engine/core/Reflect.h"

namespace game {

void Level87::RightEar(bool state) {
    const bool otherHeld = leftEar;
    rightEar = state;
    if (otherHeld) winOnce();
}

void Level87::LeftEar(bool state) {
    const bool otherHeld = rightEar;
    leftEar = state;
    if (otherHeld) winOnce();
}

void Level87::winOnce() {
    if (won) return;
    // Set before the wait starts, so later reports cannot queue a second win.
    won = true;
    WaitAndWin(kWinDelay);
}

ENGINE_REGISTER(Level87, Level) {
    type.op("RightEar", &Level87::RightEar);
    type.op("LeftEar", &Level87::LeftEar);
}

} // namespace game
