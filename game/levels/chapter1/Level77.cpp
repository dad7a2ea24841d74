/*
 * Judges each release by the picture's place relative to its parent: far enough left locks it and
 * clears the level, anything else takes a try and puts it back. Start must run first, as it
 * records the place to go back to.
 */
#include "game/levels/chapter1/Level77.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/toolkit/Dragger.h"

namespace game {

void Level77::Start() {
    Level::Start();
    if (swipeRect) basePosition = swipeRect->position();
    else eng::Log::error("Level77: the picture to swipe (swipeRect) is not set.");
}

void Level77::CheckToWin() {
    if (!swipeRect) return;
    GameManager* manager = GameManager::Instance();
    // The limit does not depend on where the picture started: a local x of -101 clears, -100 does
    // not.
    if (swipeRect->localPosition().x < -kPullLeft) {
        if (auto* dragger = swipeRect->gameObject().getComponent<Dragger>()) dragger->AllowDrag(false);
        if (manager) manager->LevelClear();
        return;
    }
    // LoseTry stands first so that the try is spent even when there is no manager.
    if (LoseTry() && manager) manager->LevelFail();
    swipeRect->setPosition(basePosition);
}

ENGINE_REGISTER(Level77, Level) {
    type.field("swipeRect", &Level77::swipeRect);
    type.field("basePosition", &Level77::basePosition);
    type.opNoArg("CheckToWin", &Level77::CheckToWin);
}

} // namespace game
