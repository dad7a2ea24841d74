/*
 * Submits item numbers to a level that first wants every entry of wrongOnes, in whatever order,
 * and after that win judges taps against rightOnes. Each accepted tap shortens the list, so what a
 * number means depends on the taps before it. The panels tell the two phases apart: the board and
 * cards before the win, the found text after it.
 */
#include "game/levels/chapter1/Level62.h"

#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct TapSetCase {
    const char* name;
    std::vector<int> taps;
    bool won, failed;
};

// {1, 99} leaves 2 on the list, so nothing is decided. In {2, 2} the first tap removes 2 and the
// second no longer finds it, which fails just like 5, a number that was never listed.
const TapSetCase kTapSetCases[] = {
    {"AllWrongOnesInOrderWin", {1, 2, 99}, true, false},
    {"AllWrongOnesInAnyOrderWin", {99, 2, 1}, true, false},
    {"SomeOfThemIsNotYetAWin", {1, 99}, false, false},
    {"AnItemNotOnTheListFails", {1, 5}, false, true},
    {"AFoundItemTappedAgainFails", {2, 2}, false, true},
};

class EveryMistake : public ChapterOneLevel<Level62>, public ::testing::WithParamInterface<TapSetCase> {
protected:
    EveryMistake() {
        level->wrongOnes = {1, 2, 99};
        level->rightOnes = {7};
        level->texts = {part("Card1"), part("Card2")};
        level->txt1 = part("Board");
        level->txt2 = part("Found");
        level->txt2->setActive(false);
        start();
    }
    bool boardShown() const {
        return level->txt1->activeSelf() && level->texts[0]->activeSelf() && level->texts[1]->activeSelf() &&
               !level->txt2->activeSelf();
    }
};

TEST_P(EveryMistake, EachRightTapTakesOneOffAndTheEmptyListWins) {
    const TapSetCase& c = GetParam();
    for (int tap : c.taps) level->OnSubmitAnswer(tap);
    EXPECT_EQ(won(), c.won);
    EXPECT_EQ(failed(), c.failed);
    EXPECT_EQ(boardShown(), !c.won) << "the win puts the board away and shows what was found";
    EXPECT_EQ(level->findingWrongOnes(), !c.won);
}

INSTANTIATE_TEST_SUITE_P(Level62, EveryMistake, ::testing::ValuesIn(kTapSetCases),
                         [](const ::testing::TestParamInfo<TapSetCase>& info) { return std::string(info.param.name); });

// Uses the parameterised fixture without a parameter, so GetParam must not be called here.
TEST_F(EveryMistake, AfterTheWinTheRightOnesAreAskedFor) {
    for (int tap : {1, 2, 99}) level->OnSubmitAnswer(tap);
    ASSERT_TRUE(won());
    // Hiding the panel clears the earlier result, so the next failed() speaks for the next tap
    // alone.
    scene.hud->failPanel->setActive(false);
    level->OnSubmitAnswer(1);
    EXPECT_TRUE(failed()) << "a wrong one is no longer on the list";
    scene.hud->failPanel->setActive(false);
    level->OnSubmitAnswer(7);
    EXPECT_FALSE(failed());
}

} // namespace
} // namespace game::testing
