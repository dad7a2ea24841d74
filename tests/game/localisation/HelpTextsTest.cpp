#include "game/localisation/HelpTexts.h"

#include "engine/input/DesktopControls.h"
#include "tests/game/support/ServicedRun.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The desktop help follows the player's language line by line; a line the table lacks
// stays in English, and so does everything without a table.
TEST(HelpTexts, TheDesktopHelpInThePlayersLanguage) {
    ServicedRun run(eng::Settings{}, "key,en,es,pt,fr,de,it,nl,ru,pl,tr,ar,zh,ja\n"
                                     "UiHelpTitle,Desktop controls,,,,Steuerung am Computer,,,,,,,,\n"
                                     "UiHelp6,F2: shake,,,,F2: schütteln,,,,,,,,\n");
    run.services().systemLanguage().set(eng::Language::German);
    const std::vector<std::string> english = eng::DesktopControls::helpLines();
    const std::vector<std::string> shown = HelpTexts::lines(english);
    ASSERT_EQ(shown.size(), english.size() + 1);
    EXPECT_EQ(shown[0], "Steuerung am Computer");
    EXPECT_EQ(shown[6], "F2: schütteln");
    EXPECT_EQ(shown[1], english[0]);
    EXPECT_EQ(shown.back(), english.back());
}

} // namespace
} // namespace game::testing
