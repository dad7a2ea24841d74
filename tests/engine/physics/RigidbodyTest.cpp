/*
 * Each test puts bodies into a small simulated world, changes them through Rigidbody2D or
 * Transform, runs a number of physics frames and compares the outcome with hand-calculated motion.
 * Time passes only through frames(), so a check placed before that call sees what a setter does at
 * once, and a check after it sees what the step does. The expected values take a frame as 0.02 s:
 * 25 frames are half a second. Exact comparisons are used where a body must not move, tolerances
 * where motion is integrated.
 */
#include "PhysicsTestWorld.h"

#include "engine/physics/EdgeCollider2D.h"

namespace physics_test {
namespace {

// GoogleTest builds a new fixture object for each test, so bodies left over from one test do not
// reach the next.
class RigidbodyTest : public PhysicsTestWorld {};

TEST_F(RigidbodyTest, GravityScaleDecidesHowABodyFalls) {
    struct Case {
        float gravityScale;
        float expectedY;  // after 0.5 s from y = 0
    };
    // Free fall gives y = -g * scale * t² / 2. With t = 0.5 that is -1.226 for scale 1, twice as
    // much for scale 2, and the same distance upward for scale -1.
    const Case cases[] = {{0, 0}, {1, -0.5f * 9.81f * 0.25f}, {2, -9.81f * 0.25f}, {-1, 0.5f * 9.81f * 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gravityScale);
        GameObject* o = dynamicBox("Box" + std::to_string(c.gravityScale), {0, 0});
        o->getComponent<Rigidbody2D>()->setGravityScale(c.gravityScale);
        // The pointer difference is the index of the case, so the boxes stand at x = 0, 100, 200
        // and 300.
        o->transform().setPosition({100.f * (&c - cases), 0, 0});
        frames(25);
        // The 5% allows for stepwise integration: adding up the speed after each of 25 steps would
        // give 1.275 instead of 1.226. The small constant keeps the tolerance above zero when the
        // expected height is 0.
        EXPECT_NEAR(o->transform().position().y, c.expectedY, std::fabs(c.expectedY) * 0.05f + 1e-4f);
        EXPECT_NEAR(o->getComponent<Rigidbody2D>()->velocity().y, -9.81f * 0.5f * c.gravityScale, 0.05f);
        world.destroy(o);
    }
}

TEST_F(RigidbodyTest, FreezeRotationHoldsTheAngleUntilConstraintsAreRemoved) {
    GameObject* o = dynamicBox("Box", {0, 0});
    auto* body = o->getComponent<Rigidbody2D>();
    body->setGravityScale(0);
    body->setFreezeRotation(true);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::FreezeRotation);
    // Torque and a directly set angular velocity are two separate ways to start a turn; the
    // constraint has to stop both.
    body->addTorque(50);
    body->setAngularVelocity(90);
    frames(10);
    EXPECT_NEAR(o->transform().eulerAngles().z, 0, 1e-3f);

    body->RemoveAllConstraints();
    EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::None);
    body->setAngularVelocity(90);
    frames(10);
    // 90 degrees per second over 10 frames (0.2 s) makes 18 degrees.
    EXPECT_NEAR(o->transform().eulerAngles().z, 18, 1);
}

TEST_F(RigidbodyTest, FrozenPositionAxisStaysPutWhenPushed) {
    GameObject* o = dynamicBox("Box", {1, 2});
    auto* body = o->getComponent<Rigidbody2D>();
    body->setConstraints(RigidbodyConstraints2D::FreezePositionY);
    // Gravity is left on here, so the frozen axis has to resist both the given speed of 5 and the
    // fall. The free axis moves from 1 to 1 + 3 * 0.5 = 2.5.
    body->setVelocity({3, 5});
    frames(25);
    EXPECT_NEAR(o->transform().position().y, 2, 1e-4f);
    EXPECT_NEAR(o->transform().position().x, 2.5f, 0.05f);
    EXPECT_EQ(body->velocity().y, 0);
}

TEST_F(RigidbodyTest, ForceActsInTheNextStepAndImpulseAtOnce) {
    GameObject* o = dynamicBox("Box", {0, 0});
    auto* body = o->getComponent<Rigidbody2D>();
    body->setGravityScale(0);
    body->setMass(2);
    body->addForce({10, 0});
    EXPECT_EQ(body->velocity().x, 0);
    frames(1);
    // Force over mass times step: 10 / 2 * 0.02 = 0.1. The second frame must leave it at 0.1; a
    // force that stayed on would give 0.2.
    EXPECT_NEAR(body->velocity().x, 10 / 2.f * kStep, 1e-4f);
    frames(1);
    EXPECT_NEAR(body->velocity().x, 10 / 2.f * kStep, 1e-4f) << "a force lasts one step";

    body->addForce({0, 4}, ForceMode2D::Impulse);
    // No frame runs in between: the impulse changes the speed by 4 / 2 = 2 inside the call.
    EXPECT_NEAR(body->velocity().y, 2, 1e-4f);
}

TEST_F(RigidbodyTest, ForceGivenBeforeTheBodyJoinsActsOnItsFirstStep) {
    GameObject* o = world.createObject("Late");
    // The object is switched off before it gets its body, so the force arrives while the body is
    // not yet part of the simulation and has to be kept until then.
    o->setActive(false);
    auto* body = o->addComponent<Rigidbody2D>();
    o->addComponent<BoxCollider2D>();
    body->setGravityScale(0);
    body->addForce({0, 50});
    o->setActive(true);
    frames(1);
    // 50 * 0.02 = 1 leaves the mass out, so this relies on a new body having mass 1.
    EXPECT_NEAR(body->velocity().y, 50 * kStep, 1e-3f);
}

TEST_F(RigidbodyTest, SleepingBodyStaysUntilWokenAndRestingBodiesFallAsleep) {
    GameObject* o = dynamicBox("Box", {0, 5});
    auto* body = o->getComponent<Rigidbody2D>();
    body->Sleep();
    EXPECT_FALSE(body->isAwake());
    frames(10);
    EXPECT_EQ(o->transform().position().y, 5);
    body->WakeUp();
    EXPECT_TRUE(body->isAwake());
    frames(10);
    EXPECT_LT(o->transform().position().y, 5);

    // The ground is one unit high around y = -1, so its top is at -0.5. The 100 frames give the
    // box 2 s to settle and fall asleep.
    staticBox("Ground", {0, -1}, {10, 1});
    o->transform().setPosition(Vec2{0, 0});
    frames(100);
    EXPECT_FALSE(body->isAwake()) << "a body at rest falls asleep on its own";
}

TEST_F(RigidbodyTest, NewGravityWakesASleepingBodyAndTheSameGravityLeavesItAsleep) {
    GameObject* o = dynamicBox("Box", {0, 0});
    auto* body = o->getComponent<Rigidbody2D>();
    body->setGravityScale(0);
    // A frame passes with gravity scale 0 in force, so that the second call really repeats the
    // current value.
    frames(1);
    body->Sleep();
    body->setGravityScale(0);
    frames(1);
    EXPECT_TRUE(body->isSleeping()) << "setting the gravity it has is no change";

    body->setGravityScale(-1);
    frames(25);
    EXPECT_FALSE(body->isSleeping());
    // Half a second at scale -1 lifts the box by about 1.23, well past the 0.5 asked for; a body
    // that woke late would fall short.
    EXPECT_GT(o->transform().position().y, 0.5f) << "it falls upward at once";
}

TEST_F(RigidbodyTest, TransformsMovedByCodeTeleportBodiesOfEveryType) {
    for (RigidbodyType2D type : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, RigidbodyType2D::Static}) {
        GameObject* o = dynamicBox("Box", {0, 0});
        auto* body = o->getComponent<Rigidbody2D>();
        body->setBodyType(type);
        body->setGravityScale(0);
        frames(1);
        o->transform().setPosition(Vec2{7, 3});
        o->transform().setEulerAngles({0, 0, 30});
        frames(1);
        EXPECT_NEAR(body->position().x, 7, 1e-4f);
        EXPECT_NEAR(body->position().y, 3, 1e-4f);
        EXPECT_NEAR(body->rotation(), 30, 1e-3f);
        EXPECT_NEAR(o->transform().position().x, 7, 1e-4f);
        world.destroy(o);
        // The next round creates its box at the same place, so a frame runs after the old one is
        // destroyed.
        frames(1);
    }
}

TEST_F(RigidbodyTest, KinematicMovePositionArrivesInOneStepAndPushesDynamicBodies) {
    GameObject* pusher = dynamicBox("Pusher", {0, 0});
    auto* body = pusher->getComponent<Rigidbody2D>();
    body->setBodyType(RigidbodyType2D::Kinematic);
    GameObject* ball = dynamicBall("Ball", {1.2f, 0}, 0.25f);
    ball->getComponent<Rigidbody2D>()->setGravityScale(0);
    for (int i = 1; i <= 10; ++i) {
        // Each target lies 0.1 further on and must be reached within the one frame that follows.
        // The pusher ends at x = 1, and the ball, which started at 1.2, has to be driven beyond
        // 1.5.
        body->movePosition({0.1f * i, 0});
        frames(1);
        EXPECT_NEAR(pusher->transform().position().x, 0.1f * i, 1e-4f);
    }
    EXPECT_EQ(body->velocity().x, 0);
    EXPECT_GT(ball->transform().position().x, 1.5f);
}

TEST_F(RigidbodyTest, BodyMovesItsTransformAndPartsOnChildren) {
    GameObject* cart = world.createObject("Cart");
    cart->transform().setPosition(Vec2{0, 3});
    // The body sits on the cart, which has no collider, while the collider sits on the child,
    // which has no body. The ground spans x = 1 to 3, under the wheel alone, so the cart can be
    // held up only if the child's collider counts as part of its body.
    cart->addComponent<Rigidbody2D>();
    GameObject* wheel = world.createObject("Wheel", &cart->transform());
    wheel->transform().setLocalPosition({2, 0, 0});
    wheel->addComponent<CircleCollider2D>();
    staticBox("Ground", {2, -0.5f}, {2, 1});
    frames(100);
    EXPECT_NEAR(wheel->transform().position().y, 0.5f, 0.05f) << "the wheel at x = 2 rests on the ground";
    // The simulation moves the cart; the wheel follows as its child and keeps its local offset.
    EXPECT_NEAR(wheel->transform().localPosition().x, 2, 1e-4f);
}

TEST_F(RigidbodyTest, SimulatedOffTakesTheBodyOutUntilSwitchedOn) {
    GameObject* o = dynamicBox("Box", {0, 0});
    auto* body = o->getComponent<Rigidbody2D>();
    body->setSimulated(false);
    frames(10);
    EXPECT_EQ(o->transform().position().y, 0);
    body->setSimulated(true);
    frames(10);
    EXPECT_LT(o->transform().position().y, 0);
    // Disabling the component has to stop the fall just as setSimulated(false) does, although the
    // body is already moving.
    body->setEnabled(false);
    float y = o->transform().position().y;
    frames(10);
    EXPECT_EQ(o->transform().position().y, y);
}

} // namespace
} // namespace physics_test
