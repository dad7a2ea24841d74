/*
 * Turns the current level and the label's ID into a MainTextChoice and carries it out: leave the
 * text, clear it, or write the localised entry for the key.
 */
#include "game/localisation/LocalisationMaintext.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/localisation/LabelWriter.h"
#include "game/localisation/LevelTextKeys.h"

namespace game {

void LocalisationMaintext::OnEnable() {
    auto* label = getComponent<eng::Text>();
    // Without a text component there is nothing to write, and the level is not even looked up.
    if (!label) return;
    MainTextChoice choice = LevelTextKeys::mainTextFor(GameManager::CurrentLevel(), ID);
    switch (choice.kind) {
    case MainTextChoice::Kind::KeepSceneText: break;
    case MainTextChoice::Kind::EmptyText: label->text.clear(); break;
    case MainTextChoice::Kind::LookUp: writeInPlayersLanguage(*label, GameServices::localised(choice.key)); break;
    }
}

ENGINE_REGISTER(LocalisationMaintext, eng::Behaviour) { type.field("ID", &LocalisationMaintext::ID); }

} // namespace game
