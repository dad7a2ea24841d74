/*
 * Declares the level won when a check finds no white line still active.
 */
#include "game/levels/chapter1/Leve23.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"

#include <algorithm>

namespace game {

void Leve23::CheckLevelWon() {
    // A line must be deactivated before the check is called, or it still counts. Empty entries
    // count as gone, and an empty list wins at once.
    const bool anyLeft = std::any_of(whiteLines.begin(), whiteLines.end(),
                                     [](const eng::Ref<eng::GameObject>& line) { return line && line->activeSelf(); });
    if (anyLeft) return;
    if (GameManager* manager = GameManager::Instance()) manager->LevelClear();
}

ENGINE_REGISTER(Leve23, Level) {
    type.field("whiteLines", &Leve23::whiteLines);
    type.opNoArg("CheckLevelWon", &Leve23::CheckLevelWon);
}

} // namespace game
