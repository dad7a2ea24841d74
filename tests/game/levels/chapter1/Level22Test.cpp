/*
 * Feeds Level22 sequences of tapped numbers, which must run from 11 down to 0 without a skip or a
 * repeat. Each table row becomes a test of its own with a newly started level, and its taps go
 * straight to OnSubmitAnswer() before panels, hearts and counter are read.
 */
#include "game/levels/chapter1/Level22.h"

#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct TapCase {
    const char* name;
    std::vector<int> taps;
    bool won;
    bool failPanel;
    int heartsLeft;
};

// Both ends are included, so 11 down to 0 gives twelve taps; a bottom above the top gives none.
std::vector<int> countdownFrom(int top, int bottom) {
    std::vector<int> taps;
    for (int i = top; i >= bottom; --i) taps.push_back(i);
    return taps;
}

const TapCase kCountdownCases[] = {
    {"ElevenDownToZeroWins", countdownFrom(11, 0), true, false, 5},
    {"ElevenDownToOneIsNotYetAWin", countdownFrom(11, 1), false, false, 5},
    {"TenFirstSpendsAHeartAndShowsTheFailPanel", {10}, false, true, 4},
    {"ZeroFirstIsOutOfOrder", {0}, false, true, 4},
    {"ASkippedNumberIsOutOfOrder", {11, 10, 8}, false, true, 4},
    {"ARepeatedNumberIsOutOfOrder", {11, 11}, false, true, 4},
};

class TwelveInOrder : public ChapterOneLevel<Level22>, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TwelveInOrder, TapsFromElevenDownToZero) {
    const TapCase& c = GetParam();
    start();
    for (int tap : c.taps) level->OnSubmitAnswer(tap);
    EXPECT_EQ(won(), c.won);
    EXPECT_EQ(failed(), c.failPanel);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), c.heartsLeft);
    // The counter starts at 12 and wrong taps lower it too: {11, 10, 8} leaves 9.
    EXPECT_EQ(level->total, 12 - static_cast<int>(c.taps.size())) << "every tap counts down";
    // A wrong tap shows the fail panel and takes a heart, yet no event with "Failed" in its name
    // may be sent.
    for (const std::string& name : scene.eventNames()) EXPECT_EQ(name.find("Failed"), std::string::npos) << name;
}

INSTANTIATE_TEST_SUITE_P(Level22, TwelveInOrder, ::testing::ValuesIn(kCountdownCases),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::testing
