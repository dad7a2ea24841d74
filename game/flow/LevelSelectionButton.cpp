/*
 * Puts the button's level index into GameManager and then goes through the main menu's own play
 * button, so the click sound, loading panel and delayed load stay in one place. The index is set
 * before that path starts.
 */
#include "game/flow/LevelSelectionButton.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/flow/MainMenu.h"

namespace game {

void LevelSelectionButton::OnClickButton() {
    GameManager::setCurrentLevel(levelIndex);
    if (MainMenu* menu = world().findObjectOfType<MainMenu>()) {
        menu->OnPlayButton();
    } else {
        eng::Log::error("LevelSelectionButton: no main menu in this scene to start the level from.");
    }
}

ENGINE_REGISTER(LevelSelectionButton, eng::Behaviour) {
    type.field("levelIndex", &LevelSelectionButton::levelIndex);
    type.op("OnClickButton", &LevelSelectionButton::OnClickButton);
}

} // namespace game
