/*
 * Checks the river crossing with wolf, goat and cabbage. A table tests the static rule for who is
 * eaten on a bank, and the other tests play the level by tapping passengers and the boat that
 * River sets up. A tap moves a passenger between bank and boat, and a tap on the boat rows it over
 * unless somebody left behind gets eaten. The places, the positions, the health and the win show
 * the result.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic111.h"

namespace game {
namespace {

using testing::DragLevelStage;
using Place = Logic111::Place;
using Who = Logic111::Who;

// The bank that is asked about is always Near here. With all three on it both pairs are in danger,
// and the goat is the answer rather than the cabbage.
TEST(Level111, WhoIsEatenOnTheBankTheBoatLeaves) {
    constexpr Place N = Place::Near, F = Place::Far, B = Place::Boat;
    struct Case {
        Logic111::Places places;  // wolf, goat, cabbage
        std::optional<Who> eaten;
    };
    const Case cases[] = {
        {{N, N, N}, Who::Goat},      // nobody aboard: the wolf is first to the goat
        {{B, N, N}, Who::Cabbage},   // the wolf aboard
        {{N, N, B}, Who::Goat},      // the cabbage aboard
        {{N, B, N}, std::nullopt},   // the goat aboard: the wolf leaves the cabbage alone
        {{N, F, N}, std::nullopt},
        {{F, N, F}, std::nullopt},   // the goat alone
        {{N, F, F}, std::nullopt},   // trouble on the other bank, where the farmer is going
    };
    for (const Case& c : cases) EXPECT_EQ(Logic111::eatenOn(c.places, Place::Near), c.eaten);
}

struct River {
    River() {
        logic = stage.script<Logic111>([this](Logic111& l) {
            l.Boat = boat = stage.thing("Boat", {-0.6f, -2}, 0.4f);
            l.Wolf = wolf = stage.thing("Wolf", {-2, 1.2f});
            l.Goat = goat = stage.thing("Goat", {-2, 0});
            l.Cabbage = cabbage = stage.thing("Cabbage", {-2, -1.2f});
            // The seat is an offset from the boat: {-0.6, -2} plus {0.3, 0.9} puts a passenger at
            // {-0.3, -1.1}, and at {0.9, -1.1} once the boat is at x 0.6.
            l.seat = {0.3f, 0.9f};
        });
    }
    // The second after the tap gives the boat time to cross before the next step.
    void row() {
        stage.tapOn(*boat);
        stage.seconds(1);
    }
    DragLevelStage stage;
    Logic111* logic = nullptr;
    eng::GameObject *boat = nullptr, *wolf = nullptr, *goat = nullptr, *cabbage = nullptr;
};

TEST(Level111, TheGoatRidesBackAndAllThreeAshoreOverThereWin) {
    River r;
    r.stage.tapOn(*r.goat);
    r.stage.tapOn(*r.wolf);
    EXPECT_EQ(r.logic->places()[0], Place::Near) << "one passenger at a time";
    EXPECT_EQ(r.logic->places()[1], Place::Boat);
    EXPECT_NEAR(DragLevelStage::at(*r.goat).y, -1.1f, 1e-4f) << "in its seat";
    r.row();
    EXPECT_TRUE(r.logic->boatAtFar());
    EXPECT_NEAR(DragLevelStage::at(*r.boat).x, 0.6f, 1e-4f);
    EXPECT_NEAR(DragLevelStage::at(*r.goat).x, 0.9f, 1e-4f) << "it crossed in the boat";
    r.stage.tapOn(*r.wolf);
    EXPECT_EQ(r.logic->places()[0], Place::Near) << "the wolf is on the other bank";
    // The goat is aboard at the far bank when this starts. It lands, the boat fetches the wolf,
    // and the goat rides back; then the cabbage goes over, and the empty boat returns for the
    // goat. The goat is thus left with neither of the others while the boat is away.
    for (eng::GameObject* step : {r.goat, r.boat, r.wolf, r.boat, r.wolf, r.goat, r.boat, r.goat, r.cabbage, r.boat,
                                  r.cabbage, r.boat, r.goat, r.boat}) {
        if (step == r.boat) r.row();
        else r.stage.tapOn(*step);
    }
    EXPECT_FALSE(r.stage.congratulated()) << "the goat is still aboard";
    r.stage.tapOn(*r.goat);
    EXPECT_NEAR(DragLevelStage::at(*r.goat).x, 2, 1e-4f);
    r.stage.seconds(1.1f);
    EXPECT_TRUE(r.stage.congratulated());
    EXPECT_EQ(r.stage.health->Health, 5);
}

TEST(Level111, RowingAwayFromTheWolfAndTheGoatCostsTheGoatAndAHeart) {
    River r;
    r.stage.tapOn(*r.cabbage);
    // A bare tap rather than row(), so the loss is checked without waiting for a crossing.
    r.stage.tapOn(*r.boat);
    EXPECT_FALSE(r.goat->activeSelf());
    EXPECT_TRUE(r.wolf->activeSelf());
    EXPECT_EQ(r.stage.health->Health, 4);
    EXPECT_FALSE(r.logic->boatAtFar()) << "the boat stays";
    r.stage.tapOn(*r.boat);
    EXPECT_EQ(r.stage.health->Health, 4) << "once";
}

} // namespace
} // namespace game
