#pragma once
#include "engine/services/Language.h"

#include <string_view>

namespace game::MainMenuLabels {

// Labels of the main menu.
// Each getter gives the language's own text, and English for a language the game
// does not speak.

std::string_view getLoadingText(eng::Language language);  // loading label of the main menu
std::string_view getChapter01Text(eng::Language language);  // chapter-1 button
std::string_view getChapter02Text(eng::Language language);  // chapter-2 button
std::string_view getRateusText(eng::Language language);  // rate button
std::string_view getMoregamesText(eng::Language language);  // more-games button

} // namespace game::MainMenuLabels
