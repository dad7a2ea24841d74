/*
 * Drops balls through a trigger zone in a stepped physics world and checks the counter, its label
 * and its enter event together. The tests differ in whether a tag limits what is counted.
 */
#include "DemoStage.h"

#include "engine/demos/TriggerCounter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"

namespace demos_test {
namespace {

// A static trigger zone across the origin, and bodies that fall through it from above.
class TriggerCounterTest : public DemoStage {
protected:
    TriggerCounterTest() {
        label = world.createObject("Label", nullptr, true)->addComponent<Text>();
        entered = world.createObject("Entered marker");
        GameObject* zone = world.createObject("Zone");
        auto* box = zone->addComponent<BoxCollider2D>();
        box->setSize({6, 1});
        box->setIsTrigger(true);
        counter = zone->addComponent<TriggerCounter>();
        counter->label = label;
        // The placeholder stands here twice, so a count of 3 must show as "In: 3 (3)".
        counter->format = "In: {count} ({count})";
        // The marker starts active and the event hides it, so an inactive marker is the proof that
        // onEnter ran.
        counter->onEnter.add(entered, "GameObject", "Hide");
    }
    void dropBall(const std::string& name, float x, const std::string& tag = "") {
        // With its centre at 2 and a radius of 0.3 the ball starts clear above the zone, and
        // enters it only by falling.
        ball(name, {x, 2}, 0.3f)->setTag(tag);
    }

    Text* label = nullptr;
    GameObject* entered = nullptr;
    TriggerCounter* counter = nullptr;
};

TEST_F(TriggerCounterTest, CountsEveryBodyThatFallsInAndShowsTheCount) {
    dropBall("A", -2);
    dropBall("B", 0);
    dropBall("C", 2);
    // One frame is too short to reach the zone, yet the label must already show zero.
    frames(1);
    EXPECT_EQ(label->text, "In: 0 (0)");
    EXPECT_TRUE(entered->activeSelf());

    frames(60);
    EXPECT_EQ(counter->count(), 3);
    EXPECT_EQ(label->text, "In: 3 (3)");
    EXPECT_FALSE(entered->activeSelf()) << "onEnter ran";

    counter->ResetCount();
    EXPECT_EQ(label->text, "In: 0 (0)");
}

TEST_F(TriggerCounterTest, WithATagItCountsOnlyObjectsCarryingIt) {
    counter->onlyTag = "Fruit";
    dropBall("Stone", 0);
    // The ball without the tag gets a full second, 60 frames of 1/60 s, to fall through.
    frames(60);
    EXPECT_EQ(counter->count(), 0);
    EXPECT_TRUE(entered->activeSelf()) << "onEnter waits for a counted body";

    dropBall("Apple", -1, "Fruit");
    dropBall("Pear", 1, "Fruit");
    frames(60);
    EXPECT_EQ(counter->count(), 2);
    EXPECT_EQ(label->text, "In: 2 (2)");
    EXPECT_FALSE(entered->activeSelf());
}

} // namespace
} // namespace demos_test
