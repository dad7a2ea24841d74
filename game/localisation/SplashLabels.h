#pragma once
#include "engine/services/Language.h"

#include <string_view>

namespace game::SplashLabels {

// The game's title on the splash, in the player's language (English for a language the
// game does not speak).
std::string_view getSplashText(eng::Language language);

} // namespace game::SplashLabels
