/*
 * Counts total down by one per tap and compares it with the number of the tapped button.
 */
#include "game/levels/chapter1/Level22.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/UiManager.h"

namespace game {

void Level22::OnSubmitAnswer(int i) {
    // Lowered before the comparison, so a total of 12 expects 11 first and the twelfth right tap
    // is 0.
    total -= 1;
    if (i != total) {
        LoseTry();
        UiManager* hud = UiManager::Instance();
        if (hud && hud->failPanel) hud->failPanel->setActive(true);
        return;
    }
    if (i == 0)
        if (GameManager* manager = GameManager::Instance()) manager->LevelClear();
}

ENGINE_REGISTER(Level22, Level) {
    type.field("total", &Level22::total);
    type.opWith<int>("OnSubmitAnswer", &Level22::OnSubmitAnswer);
}

} // namespace game
