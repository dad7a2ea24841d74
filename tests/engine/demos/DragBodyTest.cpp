#include "DemoStage.h"

#include "engine/demos/DragBody.h"

namespace demos_test {
namespace {

struct FollowCase {
    Vec2 from, to;
    float step, maxSpeed;
    Vec2 expected;
};

TEST(DragBodyFollowTest, ReachesTheTargetInOneStepUnlessThatIsTooFast) {
    const FollowCase cases[] = {
        {{0, 0}, {1, 0}, 0.02f, 100, {50, 0}},    // in reach: there in one step
        {{1, 1}, {1, 1}, 0.02f, 100, {0, 0}},     // already there
        {{0, 0}, {3, 4}, 0.02f, 25, {15, 20}},    // 250 units/s shortened to 25, same direction
        {{2, 2}, {2, -8}, 0.5f, 25, {0, -20}},    // a long step needs less speed
        {{0, 0}, {1, 0}, 0, 25, {0, 0}},          // no time, no speed
        {{0, 0}, {1, 0}, 0.02f, -5, {0, 0}},      // a negative limit never pushes it away
    };
    for (const FollowCase& c : cases) {
        Vec2 v = DragBody::followVelocity(c.from, c.to, c.step, c.maxSpeed);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
    }
}

class DragBodyTest : public DemoStage {
protected:
    DragBodyTest() {
        held = world.createObject("Held marker");
        GameObject* o = ball("Ball", {0, 0});
        body = o->getComponent<Rigidbody2D>();
        body->setGravityScale(2);
        drag = o->addComponent<DragBody>();
        drag->onPickUp.add(held, "GameObject", "Show");
        drag->onDrop.add(held, "GameObject", "Hide");
        held->setActive(false);
        frames(1);
    }
    // Presses at `grab`, then moves the finger to `to` in `steps` frames.
    void carry(Vec2 grab, Vec2 to, int steps) {
        device.press(onScreen(grab));
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            device.moveTo(onScreen(Vec2::lerp(grab, to, static_cast<float>(i) / steps)));
            frames(1);
        }
    }

    GameObject* held = nullptr;
    Rigidbody2D* body = nullptr;
    DragBody* drag = nullptr;
};

TEST_F(DragBodyTest, HeldBodyFloatsWhereThePointerHoldsItAndFallsWhenLetGo) {
    // Taken off-centre: the body keeps the grab point under the finger.
    carry({0.3f, 0.2f}, {2.3f, 3.2f}, 10);
    frames(30);
    EXPECT_TRUE(drag->isDragging());
    EXPECT_TRUE(held->activeSelf());
    EXPECT_EQ(body->gravityScale(), 0);
    EXPECT_NEAR(body->position().x, 2, 0.05f);
    EXPECT_NEAR(body->position().y, 3, 0.05f);

    device.release();
    frames(1);
    EXPECT_FALSE(drag->isDragging());
    EXPECT_FALSE(held->activeSelf());
    EXPECT_EQ(body->gravityScale(), 2) << "its own gravity scale comes back";
    float heldAt = body->position().y;
    frames(30);
    EXPECT_LT(body->position().y, heldAt - 1);
}

TEST_F(DragBodyTest, LetGoWhileMovingItKeepsItsSpeedAndAFastPointerIsChasedAtMaxSpeed) {
    drag->maxSpeed = 8;
    // 0.5 units a frame is 30 units/s: faster than the body may go.
    carry({0, 0}, {5, 0}, 10);
    EXPECT_NEAR(body->velocity().length(), 8, 0.05f);
    EXPECT_LT(body->position().x, 5 - 1) << "left behind by the pointer";
    device.release();
    frames(1);
    EXPECT_GT(body->velocity().x, 7) << "thrown, not dropped";
}

TEST_F(DragBodyTest, PressBesideTheBodyLeavesItAlone) {
    carry({1.5f, 0}, {3, 3}, 5);
    EXPECT_FALSE(drag->isDragging());
    EXPECT_FALSE(held->activeSelf());
    EXPECT_EQ(body->gravityScale(), 2);
    EXPECT_LT(body->position().y, -0.05f) << "it falls as before";
}

TEST_F(DragBodyTest, SwitchedOffWhileHeldItLetsGo) {
    carry({0, 0}, {0, 2}, 5);
    ASSERT_TRUE(drag->isDragging());
    drag->setEnabled(false);
    EXPECT_FALSE(drag->isDragging());
    EXPECT_FALSE(held->activeSelf());
    EXPECT_EQ(body->gravityScale(), 2);
}

} // namespace
} // namespace demos_test
