/*
 * Fetches the title for the system language and passes it to the label writer, which sets text and
 * language mark together. Without a text component on the same object it logs the object's path
 * and writes nothing.
 */
#include "game/localisation/GameTitle.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/localisation/LabelWriter.h"
#include "game/localisation/SplashLabels.h"

#include <string>

namespace game {

void GameTitle::OnEnable() {
    auto* label = gameObject().getComponent<eng::Text>();
    if (!label) {
        eng::Log::error("GameTitle on " + gameObject().path() + " has no text label to write.");
        return;
    }
    writeInPlayersLanguage(*label, std::string(SplashLabels::getSplashText(GameServices::systemLanguage())));
}

ENGINE_REGISTER(GameTitle, eng::Behaviour) {}

} // namespace game
