/*
 * Checks a level where numbers are tapped in the reverse order of correctAnswers while one of five
 * pictures shows the progress. The fixture adds the pictures with only the last one active and
 * starts the level. Each row then sends its taps one by one, and the test compares the win, the
 * failure and the picture left showing.
 */
#include "game/levels/chapter1/Level28.h"

#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct DialCase {
    const char* name;
    std::vector<int> taps;
    bool won, failed;
    // This is 4 less the number of right taps, held at 0. Two right taps show 2, three right ones
    // and a wrong one show 1, and four or five right ones both show 0.
    int shownStep;
};

// correctAnswers 3, 1, 4, 1, 5: the taps must come 5, 1, 4, 1, 3.
const DialCase kDialCases[] = {
    {"TheListFromItsEndWins", {5, 1, 4, 1, 3}, true, false, 0},
    {"FourRightShowTheFirstPicture", {5, 1, 4, 1}, false, false, 0},
    {"TwoRightShowTheThirdPicture", {5, 1}, false, false, 2},
    {"TheListFromItsStartFails", {3}, false, true, 4},
    {"AWrongFourthFails", {5, 1, 4, 4}, false, true, 1},
};

class DialInOrder : public ChapterOneLevel<Level28>, public ::testing::WithParamInterface<DialCase> {
protected:
    DialInOrder() {
        for (int step = 0; step < 5; ++step) {
            eng::GameObject* picture = part("Step" + std::to_string(step));
            // The last picture starts active because the taps begin with the last answer and the
            // pictures count down with them.
            picture->setActive(step == 4);
            level->modifications.push_back(picture);
        }
        level->correctAnswers = {3, 1, 4, 1, 5};
        start();
    }
};

TEST_P(DialInOrder, TapsComeInTheOrderOfTheAnswerListReadFromItsEnd) {
    const DialCase& c = GetParam();
    for (int tap : c.taps) level->OnSubmitAnswer(tap);
    EXPECT_EQ(won(), c.won);
    EXPECT_EQ(failed(), c.failed);
    // Every active index is collected, so a second picture left on beside the right one fails the
    // comparison too.
    std::vector<int> shown;
    for (int step = 0; step < 5; ++step)
        if (level->modifications[static_cast<std::size_t>(step)]->activeSelf()) shown.push_back(step);
    EXPECT_EQ(shown, std::vector<int>{c.shownStep});
}

INSTANTIATE_TEST_SUITE_P(Level28, DialInOrder, ::testing::ValuesIn(kDialCases),
                         [](const ::testing::TestParamInfo<DialCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::testing
