/*
 * Checks that AssignTexts, run as a start event, writes the level's answer into each text it is
 * given and skips an empty entry, and that the same number entered in the hud wins.
 */
#include "game/levels/chapter1/Level45.h"

#include "engine/ui/Text.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

namespace game::testing {
namespace {

using AnswerOnScreen = ChapterOneLevel<Level45>;

TEST_F(AnswerOnScreen, EveryTextShowsTheAnswerAndTheHudCheckTakesIt) {
    level->correctAnswer = 2580;
    auto* plate = part("Plate")->addComponent<eng::Text>();
    auto* back = part("Back")->addComponent<eng::Text>();
    plate->text = "scene text";
    level->texts = {plate, back, nullptr};  // an empty entry is passed over
    // Has to be attached before start() raises the event, or the plate would keep its scene text.
    level->OnStartEvents.add(levelObject, "Level45", "AssignTexts");
    start();
    EXPECT_EQ(plate->text, "2580");
    EXPECT_EQ(back->text, "2580");
    scene.hud->inputField->setText("2580");
    scene.manager->OnSubmitAnswer();
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
