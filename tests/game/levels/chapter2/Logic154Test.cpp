#include "DragLevelStage.h"

#include "engine/core/Transform.h"
#include "game/levels/chapter2/Logic154.h"

#include <vector>

namespace game {
namespace {

using testing::DragLevelStage;

constexpr float kBack = 90;  // the places lie this far behind the drag plane

// Three places in a row at the back (z 90), the jelly's, the fish's and the
// jellyfish's, and the three things above them.
class Level154 : public ::testing::Test {
protected:
    static constexpr eng::Vec2 kPlaces[] = {{-2, -2}, {0, -2}, {2, -2}};
    static constexpr eng::Vec2 kFish{-2, 2}, kJelly{0, 2}, kJellyFish{2, 2};

    void SetUp() override {
        fish = stage.thing("Object", kFish);
        jelly = stage.thing("Object", kJelly);
        jellyFish = stage.thing("Object", kJellyFish);
        std::vector<eng::Ref<eng::Transform>> places;
        for (eng::Vec2 p : kPlaces) {
            eng::GameObject* place = stage.thing("Place", p, 0);
            place->transform().setPosition({p.x, p.y, kBack});
            places.push_back(&place->transform());
        }
        logic = stage.script<Logic154>([&](Logic154& l) {
            l.Fish = fish;
            l.Jelly = jelly;
            l.JellyFish = jellyFish;
            l.Target = places;
        });
    }
    void lay(eng::Vec2 from, eng::Vec2 to) { stage.dragSmoothly(from, to); }
    eng::Vec3 placeAt(int i) const { return {kPlaces[i].x, kPlaces[i].y, kBack}; }

    DragLevelStage stage;
    eng::GameObject *fish, *jelly, *jellyFish;
    Logic154* logic = nullptr;
};

TEST(Level154Reach, AThingLetGoWithinReachSitsExactlyOnThePlaceAndCountsAReleaseThere) {
    struct Case {
        eng::Vec2 letGo;
        bool onPlace;
    };
    const Case cases[] = {
        {{0, -2}, true}, {{0.5f, -2.2f}, true},   // on the place, or within 0.6 of it
        {{0.7f, -2}, false}, {{1, 0}, false},      // beside it, or far away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.letGo.x) + ", " + ::testing::PrintToString(c.letGo.y));
        DragLevelStage stage;
        eng::GameObject* thing = stage.thing("Object", {0, 2});
        eng::GameObject* place = stage.thing("Place", {0, -2}, 0);
        place->transform().setPosition({0, -2, kBack});
        auto* l = stage.script<Logic154>([&](Logic154& s) { s.Target = {&place->transform()}; });
        stage.dragSmoothly({0, 2}, c.letGo);
        stage.frames(2);
        const eng::Vec3 at = thing->transform().position();
        if (c.onPlace) {
            EXPECT_EQ(at, place->transform().position());
            EXPECT_EQ(l->clickCounter, 1);
        } else {
            EXPECT_NEAR(at.x, c.letGo.x, 1e-4f);
            EXPECT_NEAR(at.y, c.letGo.y, 1e-4f);
            EXPECT_EQ(l->clickCounter, 0);
        }
    }
}

TEST_F(Level154, OnlyEveryThingOnItsOwnPlaceWins) {
    lay(kJelly, kPlaces[0]);
    lay(kFish, kPlaces[1]);
    EXPECT_FALSE(logic->arranged());
    EXPECT_FALSE(stage.congratulated());
    lay(kJellyFish, kPlaces[2]);
    EXPECT_TRUE(logic->arranged());
    EXPECT_TRUE(stage.congratulated());
    EXPECT_TRUE(stage.nextOpen());
    EXPECT_EQ(stage.health->Health, 5);

    // Solved: nothing reacts any more, not even the drag.
    stage.dragSmoothly(kPlaces[2], {2, 1});
    EXPECT_EQ(jellyFish->transform().position(), placeAt(2));
}

TEST_F(Level154, TheThirdReleaseOnAPlaceWithAWrongArrangementCostsAHeartAndSoDoesEveryLaterOneUntilTheFourth) {
    lay(kFish, kPlaces[0]);       // the wrong thing on the jelly's place
    lay(kJelly, kPlaces[1]);
    EXPECT_EQ(stage.health->Health, 5);
    lay(kJellyFish, kPlaces[2]);  // the third release on a place
    EXPECT_EQ(logic->clickCounter, 3);
    EXPECT_EQ(stage.health->Health, 4);
    EXPECT_TRUE(stage.overlay());
    EXPECT_FALSE(stage.nextOpen());

    stage.press({1, 1});  // a release that moves nothing still judges
    stage.release();
    EXPECT_EQ(stage.health->Health, 3);

    lay(kPlaces[2], kPlaces[2]);  // the fourth release on a place
    EXPECT_EQ(logic->clickCounter, 4);
    EXPECT_EQ(stage.health->Health, 3);
    stage.press({1, 1});
    stage.release();
    EXPECT_EQ(stage.health->Health, 3) << "from the fourth on, wrong arrangements cost nothing";
}

TEST_F(Level154, APlacedThingCanBeTakenOffItsPlaceAgain) {
    lay(kJelly, kPlaces[1]);
    EXPECT_EQ(jelly->transform().position(), placeAt(1));
    lay(kPlaces[1], {1, 0.5f});
    EXPECT_NEAR(jelly->transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(jelly->transform().position().z, 0, 1e-4f) << "back in the drag plane";
}

} // namespace
} // namespace game
