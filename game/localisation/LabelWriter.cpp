/*
 * Sets a label's text and its language mark from the same system language. writeLabel goes through
 * writeInPlayersLanguage, which ends in markPlayersLanguage; code that sets the text itself can
 * call the last one alone.
 */
#include "game/localisation/LabelWriter.h"

#include "game/core/GameServices.h"

namespace game {

void writeLabel(const eng::Ref<eng::Text>& label, LabelGetter getter) {
    if (label) writeInPlayersLanguage(*label, std::string(getter(GameServices::systemLanguage())));
}

void writeInPlayersLanguage(eng::Text& label, std::string text) {
    label.text = std::move(text);
    markPlayersLanguage(label);
}

void markPlayersLanguage(eng::Text& label) {
    label.language = std::string(eng::textLanguageCode(GameServices::systemLanguage()));
}

} // namespace game
