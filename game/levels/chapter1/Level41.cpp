/*
 * Compares the switches with the required states position by position when the player asks for a
 * check.
 */
#include "game/levels/chapter1/Level41.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"

namespace game {

void Level41::CheckLevelWin() {
    GameManager* manager = GameManager::Instance();
    // The required list sets the length: a missing switch counts as wrong, while switches beyond
    // it are ignored.
    for (std::size_t k = 0; k < buttonType41s.size(); ++k) {
        const bool right = k < button41s.size() && button41s[k] && button41s[k]->type == buttonType41s[k];
        if (!right) {
            // Leaving at the first mismatch keeps the cost at one try per check, however many
            // switches are wrong.
            if (LoseTry() && manager) manager->LevelFail();
            return;
        }
    }
    if (manager) manager->LevelClear();
}

ENGINE_REGISTER(Level41, Level) {
    type.field("buttonType41s", &Level41::buttonType41s);
    type.field("button41s", &Level41::button41s);
    type.opNoArg("CheckLevelWin", &Level41::CheckLevelWin);
}

} // namespace game
