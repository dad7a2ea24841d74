/*
 * Drags four apples up and down and checks which of them the level counts as lying within a height
 * band. A drag takes two calls: appId at its start says which flag is meant, and CheckToWin at its
 * end sets or clears that flag from the apple's height. Once all four flags are set, the win
 * follows a second later.
 */
#include "game/levels/chapter1/Level64.h"

#include "LevelStage.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

// Four apples below a band from y 100 (lower mark) to y 300 (upper mark), from the
// screen centre; each apple names itself at its drag start and asks at its drag end.
class HeightBand : public LevelStage<Level64> {
protected:
    HeightBand() {
        // The upper mark goes into minVal and the lower one into maxVal; the band from 100 to 300
        // depends on this way round.
        level->minVal = &area("Upper", {0, 300})->gameObject().transform();
        level->maxVal = &area("Lower", {0, 100})->gameObject().transform();
        for (int id = 1; id <= 4; ++id) {
            Dragger* d = freePiece("Apple" + std::to_string(id), {-450.f + 180.f * static_cast<float>(id), -300});
            d->OnDragBeginEvents.add(&level->gameObject(), "Level64", "appId", id);
            d->OnEndDragEvents.add(&level->gameObject(), "Level64", "CheckToWin", eng::Ref<eng::GameObject>(&d->gameObject()));
            apples.push_back(d);
        }
        play();
    }
    // Lifts apple n (1 to 4) to a height from the screen centre.
    void lift(int n, float y) { dragBy(apples[n - 1], {0, y - anchoredOf(apples[n - 1]).y}); }
    bool flag(int n) const {
        const bool flags[] = {level->apple1Atpos, level->apple2Atpos, level->apple3Atpos, level->apple4Atpos};
        return flags[n - 1];
    }

    std::vector<Dragger*> apples;
};

struct BandCase {
    const char* what;
    float y;
    bool inBand;
};

TEST_F(HeightBand, AnAppleCountsFromTheLowerMarkToTheUpperOneInclusive) {
    const BandCase cases[] = {
        {"below the band", 90, false}, {"on the lower mark", 100, true}, {"inside", 200, true},
        {"on the upper mark", 300, true}, {"above the band", 310, false},
    };
    for (const BandCase& c : cases) {
        lift(1, c.y);
        EXPECT_EQ(flag(1), c.inBand) << c.what;
    }
    EXPECT_FALSE(flag(2));
}

TEST_F(HeightBand, AllFourInTheBandWinASecondLater) {
    // Heights 190, 230 and 270, all inside the band, so only the fourth apple is lacking.
    for (int n = 1; n <= 3; ++n) lift(n, 150 + 40.f * static_cast<float>(n));
    scene.seconds(2);
    EXPECT_FALSE(won());
    lift(4, 120);
    scene.seconds(0.9f);
    EXPECT_FALSE(won());
    scene.seconds(0.2f);
    EXPECT_TRUE(won());
}

TEST_F(HeightBand, AnAppleMovedOutOfTheBandClearsItsFlag) {
    for (int n = 1; n <= 3; ++n) lift(n, 200);
    // Apple 2 ends at 400, above the band, so three flags are set when apple 4 arrives.
    lift(2, 400);
    lift(4, 200);
    scene.seconds(2);
    EXPECT_FALSE(won());
    EXPECT_FALSE(flag(2));
}

TEST_F(HeightBand, AnUnknownAppleChangesNoFlagButStillAsksForTheWin) {
    // Moved without a drag, so no event names the apple and the id stays under the test's control.
    moveTo(*apples[0], {0, 200});
    level->appId(0);
    level->CheckToWin(&apples[0]->transform());
    EXPECT_FALSE(flag(1));
    // With every flag set by hand, a check for the unknown id 9 and no object must still start the
    // win.
    level->apple1Atpos = level->apple2Atpos = level->apple3Atpos = level->apple4Atpos = true;
    level->appId(9);
    level->CheckToWin(nullptr);
    scene.seconds(1.1f);
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
