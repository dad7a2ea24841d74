/*
 * Checks the level in which a baby stops crying once the onion is taken far enough away. Kitchen
 * builds the scene and hands the script the onion and the two faces, and the tests drag the toys
 * about. The change of face is checked as soon as the onion has moved, and the win a second later.
 * The bottle and the teddy can be carried as well but calm nobody.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic119.h"

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kOnion{1, -1};
constexpr eng::Vec2 kBaby{-1, 0};

struct Kitchen {
    DragLevelStage stage;
    eng::GameObject *onion, *bottle, *teddy, *crying, *happy;

    Kitchen() {
        onion = stage.thing("Onion", kOnion, 0.35f);
        // The bottle and the teddy are not handed to the script, yet they have to follow the
        // finger like the onion.
        bottle = stage.thing("Bottle", {0, -1}, 0.35f);
        teddy = stage.thing("Teddy", {-2, -3}, 0.45f);
        crying = stage.thing("Crying", kBaby, 0);
        happy = stage.thing("Happy", kBaby, 0);
        stage.script<Logic119>([&](Logic119& l) {
            l.Onion = onion;
            l.Crying = crying;
            l.Happy = happy;
        });
    }
    // Both faces are asked for, because they stand on the same spot and must not show together.
    bool calm() const { return happy->activeSelf() && !crying->activeSelf(); }
};

TEST(Level119, OnlyTheOnionTakenFarAwayDriesTheTears) {
    struct Case {
        const char* what;
        eng::Vec2 from, to;
        bool calms;
    };
    const Case cases[] = {
        {"the onion along the table", kOnion, {2.5f, -1}, false},
        {"the onion just far enough", kOnion, {1, 1.1f}, true},
        {"the onion to the far corner", kOnion, {-2, 3}, true},
        {"the bottle to the baby", {0, -1}, kBaby, false},
        {"the bottle far away", {0, -1}, {2, 3}, false},
        {"the teddy to the baby", {-2, -3}, kBaby, false},
        {"a drag from the empty wall", {2, 2}, {-2, -3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kitchen k;
        EXPECT_FALSE(k.calm());
        k.stage.dragSmoothly(c.from, c.to);
        EXPECT_EQ(k.calm(), c.calms);
        k.stage.seconds(1.1f);
        EXPECT_EQ(k.stage.congratulated(), c.calms);
    }
}

TEST(Level119, EveryToyFollowsTheFingerAndStaysWhereItIsLetGo) {
    Kitchen k;
    k.stage.dragSmoothly({0, -1}, kBaby);
    EXPECT_NEAR(DragLevelStage::at(*k.bottle).x, kBaby.x, 1e-4f);
    k.stage.dragSmoothly({-2, -3}, {-1.5f, -2});
    EXPECT_NEAR(DragLevelStage::at(*k.teddy).y, -2, 1e-4f);
    EXPECT_NEAR(DragLevelStage::at(*k.onion).x, kOnion.x, 1e-4f) << "nothing else moves";
}

TEST(Level119, TheBabyCalmsAtOnceAndTheLevelIsWonASecondLater) {
    Kitchen k;
    k.stage.press(kOnion);
    // This is 2.5 above the onion's first place, and the finger stays down, so the calm cannot
    // depend on letting go.
    k.stage.moveTo({1, 1.5f});
    EXPECT_TRUE(k.calm()) << "still held";
    k.stage.release();
    EXPECT_TRUE(k.stage.winsAfter(1));
    // Back at its first place the onion would be near enough for tears, but the change is final.
    k.stage.dragSmoothly({1, 1.5f}, kOnion);
    EXPECT_TRUE(k.calm()) << "brought back, the tears stay dry";
    EXPECT_EQ(k.stage.health->Health, 5);
}

} // namespace
} // namespace game
