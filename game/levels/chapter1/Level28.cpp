/*
 * Checks a run of taps against an answer list walked from its end, with `total` as the state
 * between taps: lowered once per tap, it then serves as the index of the expected answer.
 */
#include "game/levels/chapter1/Level28.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/levels/chapter1/StepPictures.h"

#include <string>

namespace game {

int Level28::CurrentModification28() { return StoredVariant(kVariantKey, 1).stored(); }

void Level28::OnSubmitAnswer(int i) {
    // Lowered before any test, so a wrong tap uses up a step too. From 5, the first tap is
    // compared with correctAnswers[4] and the fifth with correctAnswers[0].
    total -= 1;
    const int t = total;
    GameManager* manager = GameManager::Instance();
    // A tap after the fifth gives t = -1 and must not reach the indexing below.
    if (t < 0 || t >= static_cast<int>(correctAnswers.size())) {
        eng::Log::error("Level28: no answer for tap " + std::to_string(t));
        return;
    }
    if (i != correctAnswers[static_cast<std::size_t>(t)]) {
        if (manager) manager->LevelFail();
        return;
    }
    if (t == 0) {
        if (manager) manager->LevelClear();
        return;
    }
    moveStepPicture(modifications, t, t - 1);
}

void Level28::SaveNextModification() { StoredVariant(kVariantKey, static_cast<int>(modifications.size())).saveNext(); }

ENGINE_REGISTER(Level28, Level) {
    type.field("modifications", &Level28::modifications);
    type.field("correctAnswers", &Level28::correctAnswers);
    type.field("total", &Level28::total);
    type.opWith<int>("OnSubmitAnswer", &Level28::OnSubmitAnswer);
    type.opNoArg("SaveNextModification", &Level28::SaveNextModification);
}

} // namespace game
