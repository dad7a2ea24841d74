/*
 * Judges a drop by reading the item the dropper currently holds, so the dropper must have recorded
 * it before DroppedInHand runs. Every refused drop ends in the same failure with a vibration.
 */
#include "game/levels/chapter1/Level32.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/toolkit/Dragger.h"
#include "game/toolkit/Dropper.h"

namespace game {

void Level32::DroppedInHand() {
    if (!dropper) {
        eng::Log::error("Level32: no hand to drop into.");
        return;
    }
    // Compared by identity, so another item that looks the same is refused; a level with no
    // required item set refuses every drop.
    if (!reqDragger || dropper->currentDrag.get() != reqDragger.get()) {
        failTheDrop();
        return;
    }
    if (minuteText && minuteText->activeInHierarchy()) drink();
    else failTheDrop();
}

void Level32::failTheDrop() {
    if (GameManager* manager = GameManager::Instance()) manager->LevelFail();
    eng::Device::vibrate();
}

void Level32::drink() {
    if (person) {
        // The sprite goes in first because the native size is taken from the sprite in place.
        person->sprite = drinkingSprite;
        person->SetNativeSize();
    }
    // Used without a null test: DroppedInHand has already made sure of it.
    reqDragger->gameObject().setActive(false);
    GameManager* manager = GameManager::Instance();
    if (manager && manager->level) manager->level->WaitAndWin(2);
}

ENGINE_REGISTER(Level32, Level) {
    type.field("minuteText", &Level32::minuteText);
    type.field("reqDragger", &Level32::reqDragger);
    type.field("dropper", &Level32::dropper);
    type.field("person", &Level32::person);
    type.field("drinkingSprite", &Level32::drinkingSprite);
    type.opNoArg("DroppedInHand", &Level32::DroppedInHand);
}

} // namespace game
