/*
 * Checks a level whose sliders must be pulled past their targets in order: the first unlocks the
 * second, and the second wins after a delay. Each drag end calls CheckToWin, which weighs a
 * slider's travel from its recorded start against the signed target with the same index.
 */
#include "game/levels/chapter1/Level73.h"

#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Two sliders: the first pulled sideways at least 100 to the right, the second pulled
// down at least 50; only the first is free at the start.
class Sliders : public LevelStage<Level73> {
protected:
    Sliders() {
        first = freePiece("Sideways", {-200, 0});
        first->fixedY = true;
        second = freePiece("Down", {200, 0});
        second->fixedX = true;
        second->allowDrag = false;
        for (Dragger* d : {first, second}) {
            d->OnEndDragEvents.add(&level->gameObject(), "Level73", "CheckToWin");
            level->draggers.push_back(d);
        }
        // Signs give the direction: 100 is rightward along x, -50 is downward along y.
        level->reqPos = {100, -50};
        play();
    }
    Dragger *first = nullptr, *second = nullptr;
};

TEST_F(Sliders, StartPositionsAreTakenAlongEachSlidersAxis) {
    ASSERT_EQ(level->basePos.size(), 2u);
    EXPECT_FLOAT_EQ(level->basePos[0], -200) << "the sideways slider runs along x";
    EXPECT_FLOAT_EQ(level->basePos[1], 0) << "the vertical slider runs along y";
}

TEST_F(Sliders, TheSecondIsLockedUntilTheFirstIsPulledFarEnough) {
    dragBy(second, {0, -80});
    EXPECT_FLOAT_EQ(anchoredOf(second).y, 0) << "locked";
    dragBy(first, {90, 0});
    EXPECT_FALSE(second->allowDrag) << "90 of 100 is not far enough";
    // Pulls add up, as the slider stays where it was let go: 90 + 30 = 120, past 100.
    dragBy(first, {30, 0});
    EXPECT_TRUE(second->allowDrag);
}

struct PullCase {
    const char* what;
    float secondPull;  // screen pixels, up is positive
    bool wins;
};

TEST_F(Sliders, TheLastSliderPulledFarEnoughInItsDirectionWinsHalfASecondLater) {
    dragBy(first, {120, 0});
    // One slider runs through all the cases, so its pulls add up: -40, then -40 + 100 = 60, then
    // 60 - 160 = -100, which is past -50.
    const PullCase cases[] = {
        {"down by 40 is not far enough", -40, false},
        {"up instead of down", 100, false},
        {"down by 60 from the start", -160, true},
    };
    for (const PullCase& c : cases) {
        dragBy(second, {0, c.secondPull});
        scene.seconds(0.45f);
        EXPECT_FALSE(won()) << c.what << ": not before half a second";
        scene.seconds(0.1f);
        EXPECT_EQ(won(), c.wins) << c.what;
    }
}

TEST_F(Sliders, AFreelyMovingSliderIsNeverRight) {
    // With neither axis fixed, even 300, three times the target, must not unlock the second
    // slider.
    first->fixedY = false;
    dragBy(first, {300, 0});
    EXPECT_FALSE(second->allowDrag);
}

} // namespace
} // namespace game::testing
