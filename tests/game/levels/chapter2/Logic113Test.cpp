/*
 * Checks the egg level, where a short touch cracks the shell and warmth hatches the chick. Nest
 * builds the scene, and the tests touch the egg for a counted number of frames or carry the hen to
 * it. The script's cracks and warmth tell the two outcomes of a touch apart. Three cracks break
 * the egg for a heart, while about three seconds of the hen's warmth hatch it and lead to the win.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic113.h"

namespace game {
namespace {

using testing::DragLevelStage;

struct Nest {
    Nest() {
        logic = stage.script<Logic113>([this](Logic113& l) {
            l.Egg = egg = stage.thing("Egg", {1, -1});
            l.Hen = hen = stage.thing("Hen", {-2, -2}, 0.5f);
            l.Crack1 = crack1 = stage.thing("Crack1", {1, -1}, 0, egg);
            l.Crack2 = crack2 = stage.thing("Crack2", {1, -1}, 0, egg);
            l.Broken = broken = stage.thing("Broken", {1, -1}, 0);
            l.Chick = chick = stage.thing("Chick", {1, -1}, 0);
        });
    }
    // A finger on the egg for that many frames, then lifted.
    void touchEgg(int frames) { stage.carry({1, -1}, {1, -1}, 0, frames - 1); }
    DragLevelStage stage;
    Logic113* logic = nullptr;
    eng::GameObject *egg = nullptr, *hen = nullptr, *crack1 = nullptr, *crack2 = nullptr, *broken = nullptr,
                    *chick = nullptr;
};

// At 60 frames a second the limit is 15 frames. The first 14 add no warmth, so 75 frames give 75 -
// 14 = 61 frames' worth, and a touch that warms leaves no crack.
TEST(Level113, ATouchCracksTheShellOrWarmsItByHowLongItLasts) {
    struct Case {
        int frames;
        int cracks;
        float warmth;
    };
    const Case cases[] = {
        {1, 1, 0},              // a tap
        {14, 1, 0},             // still a tap, just
        {15, 0, 1 / 60.f},      // a hold: it warms from a quarter second on
        {75, 0, 61 / 60.f},
    };
    for (const Case& c : cases) {
        // A new nest for each case, since cracks and warmth add up within one.
        Nest n;
        EXPECT_FALSE(n.crack1->activeSelf());
        n.touchEgg(c.frames);
        EXPECT_EQ(n.logic->cracks, c.cracks) << c.frames;
        EXPECT_NEAR(n.logic->warmth, c.warmth, 1e-4f) << c.frames;
        EXPECT_EQ(n.crack1->activeSelf(), c.cracks > 0) << c.frames;
    }
}

TEST(Level113, TheThirdTapBreaksTheEggForAHeart) {
    Nest n;
    n.touchEgg(1);
    n.touchEgg(1);
    EXPECT_TRUE(n.crack2->activeSelf());
    EXPECT_EQ(n.stage.health->Health, 5);
    n.touchEgg(1);
    EXPECT_FALSE(n.egg->activeSelf());
    EXPECT_TRUE(n.broken->activeSelf());
    EXPECT_EQ(n.stage.health->Health, 4);
    n.stage.carry({-2, -2}, {1, -0.7f}, 5);
    // Four seconds is longer than hatching takes, so the missing chick is not a matter of time.
    n.stage.seconds(4);
    EXPECT_FALSE(n.chick->activeSelf()) << "a broken egg hatches no more";
}

TEST(Level113, TheHenSittingOnTheEggHatchesItAndOnlyWhereSheSits) {
    Nest n;
    n.stage.carry({-2, -2}, {0, -2}, 5);
    n.stage.seconds(4);
    EXPECT_EQ(n.logic->warmth, 0) << "beside the nest";
    // The hen is picked up where she was left. She is let go 0.3 to the right of the egg and must
    // still end up straight above it.
    n.stage.carry({0, -2}, {1.3f, -0.4f}, 5);
    EXPECT_NEAR(DragLevelStage::at(*n.hen).x, 1, 1e-4f) << "she settles on the egg";
    EXPECT_NEAR(DragLevelStage::at(*n.hen).y, -1 + Logic113::kSitHeight, 1e-4f);
    n.stage.seconds(2.9f);
    EXPECT_FALSE(n.chick->activeSelf());
    n.stage.seconds(0.2f);
    EXPECT_TRUE(n.chick->activeSelf());
    EXPECT_FALSE(n.egg->activeSelf());
    // The chick came out within the last 0.2 seconds, so at most 1.5 have passed after this step
    // and at least 1.5 after the next.
    n.stage.seconds(1.3f);
    EXPECT_FALSE(n.stage.congratulated());
    n.stage.seconds(0.2f);
    EXPECT_TRUE(n.stage.congratulated());
    EXPECT_EQ(n.stage.health->Health, 5);
}

} // namespace
} // namespace game
