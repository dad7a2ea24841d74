#pragma once
#include "engine/services/Language.h"

#include <optional>
#include <string>
#include <string_view>

namespace game::LevelWord {

// The word in front of the level number. Only the thirteen languages have one; for any
// other the level label keeps the text the scene gave it.
std::optional<std::string_view> levelWord(eng::Language language);

// The level number as the label shows it: at least two digits (1 -> "01", 100 -> "100").
std::string levelNumber(long long number);

// The level label for a stored level index: the word followed, without a blank, by the
// level number (index 0 -> "Level01"). Nothing when the language has no word.
std::optional<std::string> levelLabelText(eng::Language language, int currentLevel);

} // namespace game::LevelWord
