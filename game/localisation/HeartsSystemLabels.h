#pragma once
#include "engine/services/Language.h"

#include <string_view>

namespace game::HeartsSystemLabels {

// Labels of the out-of-hearts panel.
// Each getter gives the language's own text, and English for a language the game
// does not speak.

std::string_view getNoHealthText(eng::Language language);  // title of the out-of-hearts panel
std::string_view getNoThanksText(eng::Language language);  // come-back button of the out-of-hearts panel
std::string_view getCloseAppText(eng::Language language);  // close-app button of the out-of-hearts panel
std::string_view getOutOfHealthText(eng::Language language);  // message of the out-of-hearts panel (the refill time follows it)
std::string_view getWatchVideoForHealthText(eng::Language language);  // video choice of the out-of-hearts panel

} // namespace game::HeartsSystemLabels
