#pragma once
#include "engine/services/Language.h"

#include <string_view>

namespace game::UiManagerLabels {

// Labels of the chapter-1 HUD and its panels.
// Each getter gives the language's own text, and English for a language the game
// does not speak.

std::string_view getLoadingText(eng::Language language);  // loading label of the loading panel
std::string_view getlocalisedHintText(eng::Language language);  // caption of the hint button
std::string_view getopenText(eng::Language language);  // "Open" caption used by level scenes
std::string_view getHoldText(eng::Language language);  // "Hold" caption used by level scenes
std::string_view getmoveText(eng::Language language);  // "Move" caption used by level scenes
std::string_view getTitleWinText(eng::Language language);  // title of the win panel
std::string_view getTitleFailText(eng::Language language);  // title of the fail panel
std::string_view getNoHintText(eng::Language language);  // title of the hint-ad panel
std::string_view getNoAdText(eng::Language language);  // refusal button of the hint-ad panel
std::string_view getNoHintAdText(eng::Language language);  // message of the hint-ad panel
std::string_view getWatchVideoText(eng::Language language);  // video choice of the hint-ad panel

} // namespace game::UiManagerLabels
