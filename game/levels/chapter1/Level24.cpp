/*
 * Counts total down with each tap and, while the taps match, steps through the pictures. The
 * stored variant is kept beside this and has no part in judging a tap.
 */
#include "game/levels/chapter1/Level24.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/levels/chapter1/StepPictures.h"

namespace game {

// Being static, this has no modifications list to count and passes 1 instead.
int Level24::CurrentModification24() { return StoredVariant(kVariantKey, 1).stored(); }

void Level24::OnSubmitAnswer(int i) {
    total -= 1;
    GameManager* manager = GameManager::Instance();
    if (i != total) {
        if (manager) manager->LevelFail();
        return;
    }
    // The tap of 0 must leave before the picture step, which would ask for picture -1. A first tap
    // of 11 goes from picture 11 to 10.
    if (i == 0) {
        if (manager) manager->LevelClear();
        return;
    }
    moveStepPicture(modifications, i, i - 1);
}

void Level24::SaveNextModification() { StoredVariant(kVariantKey, static_cast<int>(modifications.size())).saveNext(); }

ENGINE_REGISTER(Level24, Level) {
    type.field("modifications", &Level24::modifications);
    type.field("correctAnswers", &Level24::correctAnswers);
    type.field("total", &Level24::total);
    type.opWith<int>("OnSubmitAnswer", &Level24::OnSubmitAnswer);
    type.opNoArg("SaveNextModification", &Level24::SaveNextModification);
}

} // namespace game
