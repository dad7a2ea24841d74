/*
 * Runs a level against its clock: a piece has to lie in the gap when eight seconds are over.
 * Bridge sets up the gap, the piece on the bank and a bus with an Animator, and hands the gap and
 * the Animator to the script. The tests drag the piece, let time pass and read the "Press"
 * parameter, the overlay and the health.
 */
#include "DragLevelStage.h"

#include "engine/anim/Animator.h"
#include "game/levels/chapter2/Logic166.h"

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kGap{0, 0};
constexpr eng::Vec2 kBank{1.66f, 0.5f};

struct Bridge {
    Bridge() {
        gap = stage.thing("Gap", kGap, 0);
        piece = stage.thing("Bridge", kBank, 0.4f);
        bus = stage.thing("Bus", {3, 1}, 0);
        // The bus is switched off while its Animator gets the "Press" parameter, so the parameter
        // is there by the time the bus is active.
        bus->setActive(false);
        animator = bus->addComponent<eng::Animator>();
        animator->parameters.push_back({"Press", false});
        bus->setActive(true);
        logic = stage.script<Logic166>([&](Logic166& l) {
            l.Place = gap;
            l.anim = animator;
        });
    }
    DragLevelStage stage;
    eng::GameObject *gap, *piece, *bus;
    eng::Animator* animator;
    Logic166* logic;
};

TEST(Level166, EightSecondsInThePieceInTheGapWinsAndAnywhereElseCostsAHeart) {
    struct Case {
        const char* what;
        bool drag;
        eng::Vec2 letGo;
        bool wins;
    };
    // {0.3, 0.2} is about 0.36 from the gap and still counts, 0.6 does not. The last case never
    // touches the piece, so the clock alone must bring the verdict.
    const Case cases[] = {
        {"laid in the gap", true, kGap, true},
        {"within reach of the gap", true, kGap + eng::Vec2{0.3f, 0.2f}, true},
        {"beside the gap", true, kGap + eng::Vec2{0.6f, 0}, false},
        {"never picked up", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bridge level;
        if (c.drag) level.stage.dragSmoothly(kBank, c.letGo);
        EXPECT_EQ(level.animator->GetBool("Press"), c.wins);
        level.stage.seconds(7.5f);
        EXPECT_FALSE(level.stage.overlay()) << "nothing is judged before eight seconds";
        // 7.5 + 0.6 = 8.1 seconds, just past the moment of judging. The overlay opens for a win
        // and a loss alike.
        level.stage.seconds(0.6f);
        EXPECT_EQ(level.stage.congratulated(), c.wins);
        EXPECT_TRUE(level.stage.overlay());
        EXPECT_EQ(level.stage.health->Health, c.wins ? 5 : 4);
    }
}

TEST(Level166, APieceLetGoOnceTheMovingThingIsPastTheLeftGoesBackToTheBank) {
    Bridge level;
    // The bus at x -1.5 sends the piece back, at -0.5 it does not. The way back ends at y 0.09 and
    // not at the bank's 0.5, which is why the second drag starts from {1.66, 0.09}.
    level.bus->transform().setPosition({-1.5f, 1, 0});
    level.stage.dragSmoothly(kBank, {-2, -2});
    const eng::Vec3 back = level.piece->transform().position();
    EXPECT_FLOAT_EQ(back.x, 1.66f);
    EXPECT_FLOAT_EQ(back.y, 0.09f);

    level.bus->transform().setPosition({-0.5f, 1, 0});
    level.stage.dragSmoothly({1.66f, 0.09f}, {-2, -2});
    EXPECT_NEAR(DragLevelStage::at(*level.piece).x, -2, 1e-4f) << "before that, it stays where it is let go";
}

TEST(Level166, TheAnimationStartsThreeSecondsIn) {
    Bridge level;
    eng::AnimatorState play;
    play.name = "Play";
    level.animator->states.push_back(play);
    // 2.9 seconds lie just before the start and 2.9 + 0.2 = 3.1 just after it.
    level.stage.seconds(2.9f);
    EXPECT_FALSE(level.animator->isInState("Play"));
    level.stage.seconds(0.2f);
    EXPECT_TRUE(level.animator->isInState("Play"));
}

} // namespace
} // namespace game
