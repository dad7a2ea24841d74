#pragma once
#include "engine/core/Ref.h"
#include "engine/services/Language.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace game {

// A fixed label's text getter: its text in the given system language.
using LabelGetter = std::string_view (*)(eng::Language);

// Writes the getter's text for the player's language into the label, if there is one.
void writeLabel(const eng::Ref<eng::Text>& label, LabelGetter getter);

// Writes a text of the player's language into the label and marks the label as being in
// that language (an Arabic text reads right to left even where it starts with a number
// or a Latin name).
void writeInPlayersLanguage(eng::Text& label, std::string text);
// Marks the label as showing texts of the player's language.
void markPlayersLanguage(eng::Text& label);

} // namespace game
