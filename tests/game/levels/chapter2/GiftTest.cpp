// Level 173: the gift carried by the finger and let go while it touches the boy.
#include "ChapterTwoStage.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/chapter2/Logic173.h"

#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

// The gift is 1 wide and covers x 2.5 to 3.5 and y -3.5 to -2.5, so a finger that goes down at
// (-4, -6) misses it. The boy covers x -3 to -1 and y -0.5 to 2.5.
constexpr eng::Vec2 kGiftHome{3, -3};
constexpr eng::Vec2 kBoy{-2, 1};
constexpr eng::Vec2 kAway{3, 4};

struct Party {
    Logic173* script = nullptr;
    eng::GameObject *gift = nullptr, *happy = nullptr, *sad = nullptr;
};

Party party(ChapterTwoStage& stage) {
    Party p;
    p.gift = stage.world.createObject("Gift");
    p.gift->setTag("Player");
    p.gift->transform().setPosition({kGiftHome.x, kGiftHome.y, 0});
    auto* body = p.gift->addComponent<eng::Rigidbody2D>();
    // Without weight the gift stays where it is let go instead of dropping out of reach, and the
    // frozen rotation keeps a bump against a collider from turning it.
    body->setGravityScale(0);
    body->setFreezeRotation(true);
    p.gift->addComponent<eng::BoxCollider2D>()->setSize({1, 1});
    p.script = p.gift->addComponent<Logic173>();
    eng::GameObject* boy = stage.world.createObject("Boy");
    boy->setTag("Boy");
    boy->transform().setPosition({kBoy.x, kBoy.y, 0});
    boy->addComponent<eng::BoxCollider2D>()->setSize({2, 3});
    // The aunt has a collider like the boy's but is given no tag, so touching something solid is
    // not enough to win.
    eng::GameObject* aunt = stage.world.createObject("Aunt");
    aunt->transform().setPosition({kAway.x, kAway.y, 0});
    aunt->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
    p.happy = stage.world.createObject("Happy");
    p.happy->setActive(false);
    p.sad = stage.world.createObject("Sad");
    p.script->Gift = p.gift;
    p.script->Happy = p.happy;
    p.script->Sad = p.sad;
    stage.frames(1);
    return p;
}

// Being over the boy is not enough: 120 frames, two seconds, with the finger still down leave him
// sad. Lifting at once on arrival, with a hold of 0, does win.
TEST(Gift, OnlyLetGoWhileTouchingTheBoyMakesHimHappy) {
    struct Case {
        const char* what;
        eng::Vec2 from, to;
        int hold;
        bool lift, wins;
    } const cases[] = {
        {"carried to the boy and let go", kGiftHome, kBoy, 5, true, true},
        {"let go on arrival", kGiftHome, kBoy, 0, true, true},
        {"held over the boy", kGiftHome, kBoy, 120, false, false},
        {"let go beside the aunt", kGiftHome, kAway, 5, true, false},
        {"let go in the empty room", kGiftHome, {0, -6}, 5, true, false},
        {"a finger dragged from the floor to the boy", {-4, -6}, kBoy, 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Party p = party(stage);
        stage.carry(c.from, c.to, 15, c.hold, c.lift);
        // The faces change as soon as the carry ends, while the congratulation and the gift's
        // disappearance wait for kWinDelay.
        EXPECT_EQ(p.happy->activeSelf(), c.wins);
        EXPECT_EQ(p.sad->activeSelf(), !c.wins);
        stage.seconds(Logic173::kWinDelay - 0.1f);
        EXPECT_FALSE(stage.congratulated());
        EXPECT_TRUE(p.gift->activeSelf());
        stage.seconds(0.2f);
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(p.gift->activeSelf(), !c.wins) << "the boy takes the gift";
        EXPECT_EQ(stage.health->Health, 5) << "the level cannot be lost";
    }
}

// The physics steps 50 times a second and the frames come 60 times: some frames have no
// step. A finger lifted in any of them still gives the gift.
TEST(Gift, LetGoInAnyFrameCounts) {
    // At 60 frames and 50 steps a second the pattern repeats every 6 frames, which hold 5 steps.
    // Eight holds in a row therefore cover each position in the pattern, including the frame
    // without a step.
    for (int hold = 0; hold < 8; ++hold) {
        SCOPED_TRACE(hold);
        ChapterTwoStage stage;
        Party p = party(stage);
        stage.carry(kGiftHome, kBoy, 10, hold);
        stage.frames(2);
        EXPECT_TRUE(p.happy->activeSelf());
    }
}

TEST(Gift, DroppedElsewhereItCanBeTakenAgain) {
    ChapterTwoStage stage;
    Party p = party(stage);
    stage.carry(kGiftHome, {0, -5}, 10, 2);
    stage.seconds(1);
    eng::Vec3 at = p.gift->transform().position();
    EXPECT_NEAR(at.x, 0, 0.2f);
    EXPECT_NEAR(at.y, -5, 0.2f);
    // The second carry starts at the position just read, since the gift may have settled up to 0.2
    // away from the point where it was dropped.
    stage.carry({at.x, at.y}, kBoy, 10, 2);
    // This fixed wait has to cover Logic173::kWinDelay, so a longer delay there needs a longer
    // wait here.
    stage.seconds(1.1f);
    EXPECT_TRUE(stage.congratulated());
}

} // namespace
} // namespace game
