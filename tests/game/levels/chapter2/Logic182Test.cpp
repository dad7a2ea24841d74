/*
 * Checks a level where a gold coin has to be laid near a slot before a button wins. VendingMachine
 * builds coin, slot, price and Animator and wires them to the script; the slot also carries a
 * Logic182Sup. Dragging the coin changes Placed, which the Animator's parameter of the same name
 * follows, and Button then wins or does nothing. Active is a separate mark, set when the coin
 * meets the slot.
 */
#include "DragLevelStage.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/levels/chapter2/Logic182.h"
#include "game/levels/chapter2/Logic182Sup.h"

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kSlot{1, 1};
constexpr eng::Vec2 kCoin{-2, 2};

struct VendingMachine {
    VendingMachine() {
        gold = stage.thing("Gold", kCoin, 0.3f);
        gold->setTag("Gold");
        auto* body = gold->addComponent<eng::Rigidbody2D>();
        // Without gravity the gold stays where it is let go instead of falling out of reach.
        body->setGravityScale(0);
        slot = stage.thing("Slot", kSlot, 0);
        slot->addComponent<eng::BoxCollider2D>()->setSize({0.1f, 0.4f});
        slot->addComponent<Logic182Sup>();
        price = stage.thing("Price", {-2, 3}, 0)->addComponent<eng::Text>();
        animator = stage.thing("Machine", {0, 0}, 0)->addComponent<eng::Animator>();
        animator->parameters.push_back({"Placed", false});
        logic = stage.script<Logic182>([&](Logic182& l) {
            l.Gold = gold;
            l.Target = slot;
            l.text = price;
            l.anim = animator;
        });
    }
    eng::Vec2 goldAt() const { return DragLevelStage::at(*gold); }

    DragLevelStage stage;
    eng::GameObject *gold, *slot;
    eng::Text* price;
    eng::Animator* animator;
    Logic182* logic;
};

TEST(Level182, TheGoldLetGoNearTheTargetIsPlacedAndThenTheButtonWins) {
    struct Case {
        eng::Vec2 letGo;
        bool placed;
    };
    // The distances to the slot are 0.5, 0.7, 0.9 and about 3.6, so the reach ends somewhere
    // between 0.7 and 0.9. Pressing the button without a placed gold does not win, but costs no
    // heart either.
    const Case cases[] = {{{1.5f, 1}, true}, {{1, 0.3f}, true}, {{1, 0.1f}, false}, {{-1, -2}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.letGo.x) + ", " + ::testing::PrintToString(c.letGo.y));
        VendingMachine level;
        level.stage.dragSmoothly(kCoin, c.letGo);
        level.stage.frames(1);
        EXPECT_EQ(level.logic->Placed, c.placed);
        EXPECT_EQ(level.animator->GetBool("Placed"), c.placed);
        level.logic->Button();
        EXPECT_EQ(level.stage.congratulated(), c.placed);
        EXPECT_EQ(level.stage.health->Health, 5);
    }
}

TEST(Level182, TheFirstGrabHidesThePriceAndAPlacedGoldStaysPlacedWhileHeld) {
    VendingMachine level;
    EXPECT_TRUE(level.price->gameObject().activeSelf());
    level.stage.dragSmoothly(kCoin, {1.5f, 1});
    EXPECT_FALSE(level.price->gameObject().activeSelf());
    level.stage.frames(1);
    ASSERT_TRUE(level.logic->Placed);

    // The gold is grabbed at the position it really has, so that the press hits it.
    const eng::Vec2 at = level.goldAt();
    level.stage.press(at);
    level.stage.moveTo({-2, -2});
    level.stage.frames(3);
    // Placed is not judged anew while the finger holds the gold; only after the release does the
    // distance count again, and the button stops winning.
    EXPECT_TRUE(level.logic->Placed) << "held far away, it is still placed";
    level.stage.release();
    level.stage.frames(1);
    EXPECT_FALSE(level.logic->Placed);
    level.logic->Button();
    EXPECT_FALSE(level.stage.congratulated());
}

TEST(Level182, TheGoldMeetingTheTargetMarksTheLevelActive) {
    {
        // The block ends the first machine's life before the second is built, because instance()
        // is static and has to name the level under test.
        VendingMachine level;
        EXPECT_EQ(Logic182::instance(), level.logic);
        EXPECT_FALSE(level.logic->Active);
        // The straight line from {-2, 2} to {1.5, 1} crosses x 1 at a height of about 1.14. The
        // slot's collider reaches from 0.8 to 1.2 there, so the gold meets it on the way.
        level.stage.dragSmoothly(kCoin, kSlot + eng::Vec2{0.5f, 0});
        level.stage.frames(3);
        EXPECT_TRUE(level.logic->Active);
    }
    VendingMachine untagged;
    // The same drag with another tag must leave Active unset: the tag decides, not the touch
    // alone.
    untagged.gold->setTag("Untagged");
    untagged.stage.dragSmoothly(kCoin, kSlot + eng::Vec2{0.5f, 0});
    untagged.stage.frames(3);
    EXPECT_FALSE(untagged.logic->Active);
}

} // namespace
} // namespace game
