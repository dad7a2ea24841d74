/*
 * Counts drops and starts the win on the second.
 */
#include "game/levels/chapter1/Level35.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Reflect.h"

namespace game {

void Level35::CheckToWin() {
    objectsDroped += 1;
    // Tested for exactly 2, so a third drop neither restarts the animation nor starts a second win
    // delay.
    if (objectsDroped != 2) return;
    if (scale) scale->Restart();
    WaitAndWin(winDelay);
}

ENGINE_REGISTER(Level35, Level) {
    type.field("scale", &Level35::scale);
    type.field("winDelay", &Level35::winDelay);
    type.opNoArg("CheckToWin", &Level35::CheckToWin);
}

} // namespace game
