/*
 * Checks a drop that is judged by which item lands and by whether the minute text is active. The
 * Hand fixture wires a dropper to the level's DroppedInHand and starts the level. The right item
 * with the minute showing changes the person's picture, hides the item and wins after a delay; a
 * wrong item or a hidden minute fails.
 */
#include "game/levels/chapter1/Level32.h"

#include "engine/ui/Image.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A hand that judges each drop, the right cup and a wrong one, a person picture and the
// minute text, shown or hidden by the test.
class Hand : public LevelStage<Level32> {
protected:
    Hand() {
        right = freePiece("Tea", {-300, 300});
        wrong = freePiece("Milk", {300, 300});
        hand = place("Hand", {0, -300});
        // The handler is named by strings, which the compiler does not check, so renaming it in
        // the level means changing this line too.
        hand->OnDropEvents.add(&level->gameObject(), "Level32", "DroppedInHand");
        minute = element("Minute", {0, 500});
        person = element("Person", {0, -300})->getComponent<eng::Image>();
        person->SetEmoji("👴");
        person->raycastTarget = false;  // the hand under it takes the drops
        level->minuteText = minute;
        level->reqDragger = right;
        level->dropper = hand;
        level->person = person;
        level->drinkingSprite = eng::Sprite::emojiGlyph("😋");
        // Given a size of its own so that a test can see the person's rectangle take it over.
        level->drinkingSprite.size = {300, 300};
        play();
    }
    bool drinks() const { return person->sprite == level->drinkingSprite; }

    Dragger *right = nullptr, *wrong = nullptr;
    Dropper* hand = nullptr;
    eng::GameObject* minute = nullptr;
    eng::Image* person = nullptr;
};

TEST_F(Hand, TheRightItemWhileTheMinuteShowsIsDrunkAndWinsTwoSecondsLater) {
    dragOnto(right, hand);
    EXPECT_TRUE(drinks());
    EXPECT_EQ(rectOf(*person).size(), (eng::Vec2{300, 300})) << "the drinking picture at its own size";
    EXPECT_FALSE(right->gameObject().activeSelf());
    // Looking after 1.9 and again after 2.1 seconds brackets the delay without depending on the
    // exact frame.
    scene.seconds(1.9f);
    EXPECT_FALSE(won());
    scene.seconds(0.2f);
    EXPECT_TRUE(won());
}

TEST_F(Hand, AWrongItemFailsAtOnceAndNobodyDrinks) {
    dragOnto(wrong, hand);
    EXPECT_TRUE(failed());
    EXPECT_FALSE(drinks());
    EXPECT_TRUE(wrong->gameObject().activeSelf());
}

TEST_F(Hand, TheRightItemWhileTheMinuteIsHiddenFails) {
    minute->setActive(false);
    dragOnto(right, hand);
    EXPECT_TRUE(failed());
    EXPECT_FALSE(drinks());
    // Longer than the winning delay, so a win set going in spite of the failure would show by now.
    scene.seconds(3);
    EXPECT_FALSE(won());
}

} // namespace
} // namespace game::testing
