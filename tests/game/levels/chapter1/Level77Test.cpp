#include "game/levels/chapter1/Level77.h"

#include "LevelStage.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

struct PullCase {
    const char* name;
    float pull;  // sideways screen movement of the finger; the car starts at local x 0
    bool clears;
};

const PullCase kPulls[] = {
    {"FarBack", -120, true},
    {"VeryFarBack", -400, true},
    {"NotFarEnough", -80, false},
    {"ExactlyAHundred", -100, false},
    {"PushedTowardsTheFlag", 300, false},
};

// A 100 x 100 car at the centre of the canvas (local x 0); each drag end asks the level.
class PullTheCarBack : public LevelStage<Level77>, public ::testing::WithParamInterface<PullCase> {
protected:
    PullTheCarBack() {
        car = freePiece("Car", {0, 0});
        car->fixedY = true;
        level->swipeRect = &rectOf(*car);
        car->OnEndDragEvents.add(&level->gameObject(), "Level77", "CheckToWin");
    }
    eng::Vec3 carAt() { return rectOf(*car).position(); }

    Dragger* car = nullptr;
};

TEST_P(PullTheCarBack, APullFarLeftClearsAtOnceAnythingElseCostsATryAndGoesBack) {
    const PullCase& c = GetParam();
    play();
    const eng::Vec3 start = carAt();
    dragBy(car, {c.pull, 0});
    EXPECT_EQ(won(), c.clears);
    EXPECT_EQ(car->allowDrag, !c.clears);
    EXPECT_EQ(level->triesRemaining(), c.clears ? 5 : 4);
    if (!c.clears) {
        EXPECT_EQ(carAt(), start);
    }
    EXPECT_FALSE(failed());
}

INSTANTIATE_TEST_SUITE_P(Level77, PullTheCarBack, ::testing::ValuesIn(kPulls),
                         [](const ::testing::TestParamInfo<PullCase>& info) { return std::string(info.param.name); });

class PullTheCarBackTries : public PullTheCarBack {};

TEST_F(PullTheCarBackTries, TheLastTryFailsTheLevel) {
    play();
    // With a video ready the empty stock offers it instead of refilling at once.
    scene.makeRewardedVideoReady();
    for (float pull : {-50.f, 250.f, -99.f, 40.f}) {
        dragBy(car, {pull, 0});
        EXPECT_FALSE(failed());
    }
    EXPECT_EQ(level->triesRemaining(), 1);
    dragBy(car, {600, 0});
    EXPECT_TRUE(failed());
    EXPECT_FALSE(won());
}

TEST_F(PullTheCarBackTries, ItIsItsOwnXThatCountsNotHowFarTheFingerWent) {
    // Started already 150 to the right of its parent's centre: a pull of 200 is not enough.
    moveTo(*car, {150, 0});
    play();
    dragBy(car, {-200, 0});
    EXPECT_FALSE(won());
    EXPECT_EQ(level->triesRemaining(), 4);
    dragBy(car, {-300, 0});
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
