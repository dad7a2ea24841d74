/*
 * Replaces the level's hint text with the localised one each time the component is enabled,
 * falling back to the text first found there.
 */
#include "game/levels/chapter1/SceneHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameServices.h"
#include "game/core/Level.h"

namespace game {

void SceneHint::OnEnable() {
    auto* level = gameObject().getComponent<Level>();
    if (!level) {
        eng::Log::error("SceneHint on " + gameObject().path() + " has no level to give its hint to.");
        return;
    }
    // Taken only once: after the first pass hintText may hold a translation, which must not become
    // the fallback.
    if (!englishTaken_) {
        english_ = level->hintText;
        englishTaken_ = true;
    }
    level->hintText = GameServices::localisedOr(key, english_);
    level->getHintText();  // the level took its hint when it woke, before this
}

ENGINE_REGISTER(SceneHint, eng::Behaviour) { type.field("key", &SceneHint::key); }

} // namespace game
