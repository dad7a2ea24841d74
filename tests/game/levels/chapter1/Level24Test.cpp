/*
 * Tests Level24, where tapping 11 down to 0 walks twelve pictures backwards, one shown at a time.
 * Table rows check the picture, the panels and the counter after a series of taps, and a separate
 * test checks the stored counter that turns over after the last picture. The fixture starts the
 * level in its constructor, so a test body begins with a level already in play.
 */
#include "game/levels/chapter1/Level24.h"

#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct StepCase {
    const char* name;
    std::vector<int> taps;
    bool won, failed;
    int shownStep;  // the one picture shown after the taps
};

std::vector<int> downFrom(int top, int bottom) {
    std::vector<int> taps;
    for (int i = top; i >= bottom; --i) taps.push_back(i);
    return taps;
}

// A right tap n shows picture n - 1, and tapping 0 stays on picture 0. In {11, 9} the first tap
// shows 10 and the wrong 9 leaves it there.
const StepCase kStepCases[] = {
    {"ElevenDownToZeroWins", downFrom(11, 0), true, false, 0},
    {"ElevenDownToOneShowsTheFirstPicture", downFrom(11, 1), false, false, 0},
    {"EachRightTapShowsThePictureBefore", {11, 10, 9}, false, false, 8},
    {"TenFirstFails", {10}, false, true, 11},
    {"ASkippedNumberFails", {11, 9}, false, true, 10},
};

class ClockBack : public ChapterOneLevel<Level24>, public ::testing::WithParamInterface<StepCase> {
protected:
    ClockBack() {
        for (int step = 0; step < 12; ++step) {
            eng::GameObject* picture = part("Step" + std::to_string(step));
            // Picture 11 alone is on at the start. The list is filled in step order because its
            // index is the number of the picture.
            picture->setActive(step == 11);
            level->modifications.push_back(picture);
        }
        start();
    }
    // Returning all active pictures lets one comparison catch both a picture left on and none
    // shown at all.
    std::vector<int> shownSteps() const {
        std::vector<int> shown;
        for (int step = 0; step < 12; ++step)
            if (level->modifications[static_cast<std::size_t>(step)]->activeSelf()) shown.push_back(step);
        return shown;
    }
};

TEST_P(ClockBack, TapsFromElevenDownToZeroWalkThePicturesBack) {
    const StepCase& c = GetParam();
    for (int tap : c.taps) level->OnSubmitAnswer(tap);
    EXPECT_EQ(won(), c.won);
    EXPECT_EQ(failed(), c.failed);
    EXPECT_EQ(shownSteps(), std::vector<int>{c.shownStep});
    EXPECT_EQ(level->total, 12 - static_cast<int>(c.taps.size())) << "a wrong tap still counts down";
}

INSTANTIATE_TEST_SUITE_P(Level24, ClockBack, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// This test has no parameter, so neither it nor the fixture's constructor may call GetParam().
TEST_F(ClockBack, TheStoredCounterTurnsOverWithTheNumberOfPictures) {
    // The first save gives 1, so the counter has to stand at 0 beforehand; with twelve pictures,
    // the save after 11 returns to 0 instead of reaching 12.
    for (int expected : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}) {
        level->SaveNextModification();
        EXPECT_EQ(Level24::CurrentModification24(), expected);
    }
}

} // namespace
} // namespace game::testing
