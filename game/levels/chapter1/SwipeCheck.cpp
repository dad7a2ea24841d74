/*
 * Routes a swipe by the object's `isToSwipe` flag, either failing the level or letting the level
 * judge itself.
 */
#include "game/levels/chapter1/SwipeCheck.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/levels/chapter1/Leve23.h"

namespace game {

void SwipeCheck::PerformSwipeCheck() {
    // Comes first, so a wrong object fails the level even when `leve23` is unset.
    if (!isToSwipe) {
        if (GameManager* manager = GameManager::Instance()) manager->LevelFail();
        return;
    }
    if (leve23) leve23->CheckLevelWon();
    else eng::Log::error("SwipeCheck on '" + gameObject().path() + "' has no level to ask.");
}

ENGINE_REGISTER(SwipeCheck, eng::Behaviour) {
    type.field("isToSwipe", &SwipeCheck::isToSwipe);
    type.field("leve23", &SwipeCheck::leve23);
    type.opNoArg("PerformSwipeCheck", &SwipeCheck::PerformSwipeCheck);
}

} // namespace game
