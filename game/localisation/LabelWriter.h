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

} // namespace game
