/*
 * Remembers the last reported state of the lid and lets it decide the outcome when the pouring is
 * checked. The flag starts false, so a check before any report fails, and a lid taken off again
 * counts as off.
 */
#include "game/levels/chapter1/Level36.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"

namespace game {

void Level36::LidIsCovered(bool state) { lidIsConvered = state; }

void Level36::CheckToWin() {
    if (!lidIsConvered) {
        if (GameManager* manager = GameManager::Instance()) manager->LevelFail();
        return;
    }
    if (finalLiquid) finalLiquid->Restart();
    WaitAndWin(3);
}

ENGINE_REGISTER(Level36, Level) {
    type.field("finalLiquid", &Level36::finalLiquid);
    type.op("LidIsCovered", &Level36::LidIsCovered);
    type.opNoArg("CheckToWin", &Level36::CheckToWin);
}

} // namespace game
