/*
 * Pairs lines and keys by position: the first English line belongs to "UiHelp1", the second to
 * "UiHelp2", so inserting a line shifts the keys of all that follow. Without any lines, only the
 * title is returned.
 */
#include "game/localisation/HelpTexts.h"

#include "engine/input/InputHelpOverlay.h"
#include "game/core/GameServices.h"

namespace game::HelpTexts {

std::vector<std::string> lines(const std::vector<std::string>& englishLines) {
    std::vector<std::string> shown{GameServices::localisedOr("UiHelpTitle", eng::InputHelpOverlay::kEnglishTitle)};
    for (std::size_t i = 0; i < englishLines.size(); ++i)
        shown.push_back(GameServices::localisedOr("UiHelp" + std::to_string(i + 1), englishLines[i]));
    return shown;
}

} // namespace game::HelpTexts
