/*
 * Drives the apple level by calling GiveApple directly, the way a contact would. The fixture fills
 * three lists that must line up by index (apples, colliders, places) before it starts play. The
 * tests then read back the count, the colliders and the parents, and step scene time to catch the
 * delayed win.
 */
#include "game/levels/chapter1/Level48.h"

#include "engine/physics/BoxCollider2D.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// Three apples at the top of the screen, each with its collider (only the first on), and
// three places at the bottom to hand them to.
class HandOver : public LevelStage<Level48> {
protected:
    HandOver() {
        for (int i = 0; i < 3; ++i) {
            const float x = -300.f + 300.f * static_cast<float>(i);
            eng::RectTransform* apple = area("Apple" + std::to_string(i), {x, 400});
            auto* collider = apple->gameObject().addComponent<eng::BoxCollider2D>();
            collider->setEnabled(i == 0);
            level->apples.push_back(apple);
            level->colliders.push_back(collider);
            level->applePositions.push_back(area("Place" + std::to_string(i), {x, -400}, {10, 10}));
        }
        play();
    }
    bool colliderOn(int i) const { return level->colliders[static_cast<std::size_t>(i)]->enabled(); }
    // Both checks are needed: the parent shows that the apple was attached to its own place, the
    // equal position that it was also moved there from y 400.
    bool handedOver(int i) const {
        const auto k = static_cast<std::size_t>(i);
        return level->apples[k]->parent() == level->applePositions[k].get() &&
               level->apples[k]->position() == level->applePositions[k]->position();
    }
};

TEST_F(HandOver, EachContactHandsOverTheNextAppleAndWakesOnlyTheCollidersOfTheApplesAfterIt) {
    const struct {
        int handed;
        bool on[3];
    } steps[] = {{1, {false, true, false}}, {2, {false, false, true}}, {3, {false, false, false}}};
    // The rows build on each other with no reset, so row two is the second GiveApple on the same
    // level.
    for (const auto& s : steps) {
        level->GiveApple();
        EXPECT_EQ(level->handedOver(), s.handed);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(colliderOn(i), s.on[i]) << "after " << s.handed << ", collider " << i;
            EXPECT_EQ(handedOver(i), i < s.handed) << "after " << s.handed << ", apple " << i;
        }
    }
}

TEST_F(HandOver, TheLastAppleWinsTwoSecondsLaterAndALateContactChangesNothing) {
    level->GiveApple();
    level->GiveApple();
    scene.seconds(3);
    EXPECT_FALSE(won());
    level->GiveApple();
    scene.seconds(1.9f);
    EXPECT_FALSE(won());
    level->GiveApple();  // a contact still on its way after the last apple
    EXPECT_EQ(level->handedOver(), 3);
    // 2.1 s after the third apple but only 0.2 s after the late contact, so a contact that
    // restarted the delay would show up as no win.
    scene.seconds(0.2f);
    EXPECT_TRUE(won());
    scene.seconds(3);
    EXPECT_EQ(levelEvents("Completed"), 1);
}

TEST_F(HandOver, ASceneWithFewerApplesThanItsTotalStopsAtTheMissingOneWithoutWinning) {
    // Three list entries against a total of four: the fourth call finds no apple, the count stays
    // at 3 and never reaches the total.
    level->TotalApples = 4;
    for (int i = 0; i < 4; ++i) level->GiveApple();
    EXPECT_EQ(level->handedOver(), 3);
    scene.seconds(3);
    EXPECT_FALSE(won());
}

} // namespace
} // namespace game::testing
