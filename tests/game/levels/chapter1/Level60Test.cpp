#include "game/levels/chapter1/Level60.h"

#include "LevelStage.h"
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

struct SwipeCase {
    const char* name;
    eng::Vec2 swipe;  // screen movement of the finger
    bool wins;
};

// Only the sideways part of a swipe counts, to either side, and only beyond 20.
const SwipeCase kSwipes[] = {
    {"TwentyFiveRight", {25, 0}, true},
    {"TwentyFiveLeft", {-25, 0}, true},
    {"FarRightAndUp", {300, 120}, true},
    {"FifteenRight", {15, 0}, false},
    {"ExactlyTwenty", {20, 0}, false},
    {"StraightUp", {0, 300}, false},
    {"UpAndALittleAside", {-12, 400}, false},
};

// A 100 x 100 match in the middle of the screen; each drag end asks the level.
class StrikeTheMatch : public LevelStage<Level60>, public ::testing::WithParamInterface<SwipeCase> {
protected:
    StrikeTheMatch() {
        match = freePiece("Match", {0, -200});
        level->swipeRect = &rectOf(*match);
        match->OnEndDragEvents.add(&level->gameObject(), "Level60", "CheckToWin");
    }
    eng::Vec3 matchAt() { return rectOf(*match).position(); }

    Dragger* match = nullptr;
};

TEST_P(StrikeTheMatch, ASwipeBeyondTwentySidewaysWinsTwoSecondsLaterAShorterOneCostsATry) {
    const SwipeCase& c = GetParam();
    play();
    const eng::Vec3 start = matchAt();
    EXPECT_EQ(level->basePosition, start);
    const int buzzes = eng::Device::vibrationCount();
    dragBy(match, c.swipe);
    if (c.wins) {
        EXPECT_EQ(level->triesRemaining(), 5);
        EXPECT_FALSE(match->allowDrag) << "a struck match stays where it was let go";
        EXPECT_NE(matchAt(), start);
        scene.seconds(1.9f);
        EXPECT_FALSE(won());
        scene.seconds(0.2f);
        EXPECT_TRUE(won());
    } else {
        EXPECT_EQ(level->triesRemaining(), 4);
        EXPECT_EQ(matchAt(), start) << "the match goes back onto its box";
        EXPECT_GT(eng::Device::vibrationCount(), buzzes);
        EXPECT_TRUE(match->allowDrag);
        scene.seconds(3);
        EXPECT_FALSE(won());
    }
    EXPECT_FALSE(failed());
}

INSTANTIATE_TEST_SUITE_P(Level60, StrikeTheMatch, ::testing::ValuesIn(kSwipes),
                         [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

class StrikeTheMatchTries : public StrikeTheMatch {};

TEST_F(StrikeTheMatchTries, TheLastTryFailsTheLevel) {
    play();
    // With a video ready the empty stock offers it instead of refilling at once.
    scene.makeRewardedVideoReady();
    for (eng::Vec2 swipe : {eng::Vec2{10, 0}, eng::Vec2{0, 200}, eng::Vec2{-19, 0}, eng::Vec2{5, -300}}) {
        dragBy(match, swipe);
        EXPECT_FALSE(failed());
    }
    EXPECT_EQ(level->triesRemaining(), 1);
    dragBy(match, {0, 200});
    EXPECT_TRUE(failed());
    EXPECT_FALSE(won());
}

TEST_F(StrikeTheMatchTries, AfterTheStrikeNothingMoreIsJudged) {
    play();
    dragBy(match, {-60, 0});
    level->CheckToWin();  // asked again, with the match far from its start or not
    moveTo(*match, {0, -200});
    level->CheckToWin();
    EXPECT_EQ(level->triesRemaining(), 5);
    scene.seconds(2.1f);
    EXPECT_TRUE(won());
    EXPECT_EQ(levelEvents("Completed"), 1);
}

} // namespace
} // namespace game::testing
