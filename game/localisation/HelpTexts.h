#pragma once
#include <string>
#include <vector>

namespace game::HelpTexts {

// The desktop help in the player's language: the title ("UiHelpTitle"), then each line
// ("UiHelp1", "UiHelp2"...); a line the table lacks stays in English.
std::vector<std::string> lines(const std::vector<std::string>& englishLines);

} // namespace game::HelpTexts
