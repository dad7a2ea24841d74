/*
 * Plays press sequences from a table on a level that counts button presses, with a freshly built
 * level for each row. The fixture wires a text and three objects into the level before starting
 * it. The one test then passes the row's presses to Clicked in order and compares the text, the
 * visible buttons, the win, the failure and the press count with the row.
 */
#include "game/levels/chapter1/Level96.h"

#include "engine/ui/Text.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <cctype>
#include <string>
#include <vector>

namespace game::testing {
namespace {

struct PressCase {
    const char* what;
    std::vector<int> presses;
    std::string shown;
    bool swapped, won, failed;
};

// Gives n presses of 0 with `then` behind them: rightPresses(5, {2}) is 0, 0, 0, 0, 0, 2.
std::vector<int> rightPresses(int n, std::vector<int> then = {}) {
    std::vector<int> presses(static_cast<std::size_t>(n), 0);
    presses.insert(presses.end(), then.begin(), then.end());
    return presses;
}

// The rows sit on both sides of each step: 14 and 15 for the smile and the swap, 19 and 20 for the
// win.
const PressCase kPressCases[] = {
    {"one press", rightPresses(1), "1", false, false, false},
    {"fourteen", rightPresses(14), "14", false, false, false},
    {"fifteen", rightPresses(15), "=)", true, false, false},
    {"nineteen", rightPresses(19), "=)", true, false, false},
    {"twenty", rightPresses(20), "=)", true, true, false},
    {"a wrong button first", {3}, "0", false, false, true},
    {"a wrong button after five", rightPresses(5, {2}), "5", false, false, true},
    {"the green button after fifteen", rightPresses(15, {1}), "=)", true, false, true},
};

class TwentyPresses : public ChapterOneLevel<Level96>, public ::testing::WithParamInterface<PressCase> {
protected:
    TwentyPresses() {
        counterText = part("Counter")->addComponent<eng::Text>();
        counterText->text = "0";
        level->CounterText = counterText;
        level->red1 = part("Red");
        level->re2 = part("MovedRed");
        level->green = part("Green");
        // Rows below fifteen presses expect these two still hidden, so they start that way.
        level->re2->setActive(false);
        level->green->setActive(false);
        start();
    }
    eng::Text* counterText = nullptr;
};

TEST_P(TwentyPresses, CountsToFourteenThenSmilesSwapsTheButtonsAndWinsAtTwenty) {
    const PressCase& c = GetParam();
    for (int press : c.presses) level->Clicked(press);
    EXPECT_EQ(counterText->text, c.shown);
    EXPECT_EQ(level->red1->activeSelf(), !c.swapped);
    EXPECT_EQ(level->re2->activeSelf(), c.swapped);
    EXPECT_EQ(level->green->activeSelf(), c.swapped);
    EXPECT_EQ(won(), c.won);
    EXPECT_EQ(failed(), c.failed);
    // Five right presses and a wrong one make 6 here, while the text stays at "5".
    EXPECT_EQ(level->presses(), static_cast<int>(c.presses.size())) << "a wrong press counts too";
}

INSTANTIATE_TEST_SUITE_P(Presses, TwentyPresses, ::testing::ValuesIn(kPressCases),
                         [](const ::testing::TestParamInfo<PressCase>& info) {
                             // Test names take no spaces, so "one press" becomes "onepress"; two
                             // rows must differ in more than spaces.
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

} // namespace
} // namespace game::testing
