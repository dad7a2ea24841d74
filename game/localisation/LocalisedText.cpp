/*
 * Looks up the component's key when it is enabled and writes the result into the text label on the
 * same object.
 */
#include "game/localisation/LocalisedText.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/localisation/LabelWriter.h"

namespace game {

void LocalisedText::OnEnable() {
    auto* label = gameObject().getComponent<eng::Text>();
    if (!label) {
        // Logged with the object's path, so that a component placed on the wrong object can be
        // found.
        eng::Log::error("LocalisedText on " + gameObject().path() + " has no text label to write.");
        return;
    }
    writeInPlayersLanguage(*label, GameServices::localised(key));
}

ENGINE_REGISTER(LocalisedText, eng::Behaviour) { type.field("key", &LocalisedText::key); }

} // namespace game
