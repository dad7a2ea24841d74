/*
 * Checks the collision and trigger calls that behaviours get while the world steps: their order,
 * what they carry, and who hears them when objects, colliders or behaviours change partway. The
 * fixture puts a logged ground box in the world; a test adds balls and logs, runs some frames and
 * compares the recorded calls. Where calls to several objects must be seen in one sequence, the
 * logs also write to a common vector through their shared pointer. The ground's top is at y = 0.5,
 * so a ball of the default radius rests with its centre near y = 1.
 */
#include "PhysicsTestWorld.h"

#include "engine/core/Collision2D.h"

namespace physics_test {
namespace {

class ContactEventTest : public PhysicsTestWorld {
protected:
    void SetUp() override {
        ground = staticBox("Ground", {0, 0}, {10, 1});
        groundLog = ground->addComponent<ContactLog>();
    }
    GameObject* ground = nullptr;
    ContactLog* groundLog = nullptr;
};

TEST_F(ContactEventTest, CollisionEntersThenStaysThenExitsOnBothObjectsWithTheOther) {
    GameObject* ball = dynamicBall("Ball", {0, 1.2f});
    auto* ballLog = ball->addComponent<ContactLog>();
    frames(30);  // falls 0.2 and rests
    ball->transform().setPosition(Vec2{0, 5});  // lifted away by code
    frames(2);

    // Folding removes repeats in a row, so the order can be compared without knowing the number of
    // Stay calls, which depends on how many frames the fall took.
    std::vector<std::string> expectedBall{"Enter:Ground", "Stay:Ground", "Exit:Ground"};
    std::vector<std::string> expectedGround{"Enter:Ball", "Stay:Ball", "Exit:Ball"};
    EXPECT_EQ(ballLog->folded(), expectedBall);
    EXPECT_EQ(groundLog->folded(), expectedGround);
    EXPECT_EQ(ballLog->count("Enter:Ground"), 1);
    EXPECT_GT(ballLog->count("Stay:Ground"), 10);
    EXPECT_EQ(ballLog->count("Stay:Ground"), groundLog->count("Stay:Ball"));
}

TEST_F(ContactEventTest, CollisionCarriesTheOtherColliderBodyAndContactPoint) {
    GameObject* ball = dynamicBall("Ball", {2, 1.2f});
    auto* ballLog = ball->addComponent<ContactLog>();
    frames(15);
    ASSERT_GE(ballLog->count("Enter:Ground"), 1);
    // The fields are named from the receiver's side: for the ground, collider is the ball's and
    // otherCollider is its own.
    const Collision2D& seenByGround = groundLog->lastCollision;
    EXPECT_EQ(seenByGround.gameObject.get(), ball);
    EXPECT_EQ(seenByGround.rigidbody.get(), ball->getComponent<Rigidbody2D>());
    EXPECT_EQ(seenByGround.collider.get(), ball->getComponent<CircleCollider2D>());
    EXPECT_EQ(seenByGround.otherCollider.get(), ground->getComponent<BoxCollider2D>());
    ASSERT_FALSE(seenByGround.contacts.empty());
    // The ball lands at x = 2 on top of the ground, which is half its height of 1 above its
    // centre: y = 0.5.
    EXPECT_NEAR(seenByGround.contacts[0].x, 2, 0.05f);
    EXPECT_NEAR(seenByGround.contacts[0].y, 0.5f, 0.05f);
    const Collision2D& seenByBall = ballLog->lastCollision;
    EXPECT_EQ(seenByBall.gameObject.get(), ground);
    // The ground has no Rigidbody2D, so the ball is given an empty one.
    EXPECT_FALSE(seenByBall.rigidbody);
}

// A body whose collider sits on a child: both the child and the body's object hear of
// the contact, and the other side is told of the body's object.
TEST_F(ContactEventTest, BodyObjectAndColliderObjectBothHearOfTheContact) {
    GameObject* cart = world.createObject("Cart");
    cart->transform().setPosition(Vec2{0, 1.2f});
    cart->addComponent<Rigidbody2D>();
    GameObject* wheel = world.createObject("Wheel", &cart->transform());
    wheel->addComponent<CircleCollider2D>();
    auto* cartLog = cart->addComponent<ContactLog>();
    auto* wheelLog = wheel->addComponent<ContactLog>();
    frames(20);
    EXPECT_EQ(cartLog->count("Enter:Ground"), 1);
    EXPECT_EQ(wheelLog->count("Enter:Ground"), 1);
    EXPECT_EQ(groundLog->count("Enter:Cart"), 1);
    // Although the ground is told of the cart as the object, the collider is the wheel's, so a
    // receiver can still find out which part touched it.
    EXPECT_EQ(groundLog->lastCollision.collider.get(), wheel->getComponent<CircleCollider2D>());
}

TEST_F(ContactEventTest, TriggerEntersStaysAndExitsWithoutStoppingTheBody) {
    GameObject* zone = staticBox("Zone", {0, 6}, {4, 1});
    zone->getComponent<BoxCollider2D>()->setIsTrigger(true);
    auto* zoneLog = zone->addComponent<ContactLog>();
    // The zone fills y from 5.5 to 6.5. From y = 8 the ball has to fall through it and reach the
    // ground within 90 steps, 1.8 seconds.
    GameObject* ball = dynamicBall("Ball", {0, 8}, 0.25f);
    auto* ballLog = ball->addComponent<ContactLog>();
    frames(90);

    std::vector<std::string> expectedZone{"TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"};
    EXPECT_EQ(zoneLog->folded(), expectedZone);
    std::vector<std::string> ballSaw{"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone", "Enter:Ground",
                                     "Stay:Ground"};
    EXPECT_EQ(ballLog->folded(), ballSaw);
    EXPECT_LT(ball->transform().position().y, 1);
}

TEST_F(ContactEventTest, SwitchingAColliderOffEndsItsContacts) {
    GameObject* ball = dynamicBall("Ball", {0, 1.2f});
    auto* ballLog = ball->addComponent<ContactLog>();
    frames(20);
    ground->getComponent<BoxCollider2D>()->setEnabled(false);
    // One step is enough for the Exit to arrive. The 30 frames after it check that no further call
    // follows while the ball falls.
    frames(1);
    EXPECT_EQ(ballLog->folded().back(), "Exit:Ground");
    frames(30);
    EXPECT_EQ(ballLog->folded().back(), "Exit:Ground");
    EXPECT_LT(ball->transform().position().y, 0);  // falls through where the ground was
}

TEST_F(ContactEventTest, BehavioursAddedOrReplacedDuringAContactHearTheRest) {
    GameObject* ball = dynamicBall("Ball", {0, 1.2f});
    frames(20);
    // Added after the landing, so it gets no Enter and starts with Stay.
    auto* late = ball->addComponent<ContactLog>();
    frames(2);
    EXPECT_EQ(late->folded(), std::vector<std::string>{"Stay:Ground"});

    // Swapped within one frame: the old one goes at the end of the frame, the new one
    // (perhaps at the same address) takes over.
    world.destroy(late);
    // Only the new log writes here, so both entries are its own: one Stay in each of the two
    // frames, with none missed and no second Enter.
    std::vector<std::string> order;
    ball->addComponent<ContactLog>()->shared = &order;
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"Ball Stay:Ground", "Ball Stay:Ground"}));
}

// Destroys its own object on the first contact call it gets.
class SelfDestroyer : public ContactLog {
public:
    // The base call records the contact before the object is destroyed, so the call that leads to
    // the destruction still shows in the log.
    void OnCollisionEnter2D(const Collision2D& c) override {
        ContactLog::OnCollisionEnter2D(c);
        world().destroy(&gameObject());
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        ContactLog::OnTriggerEnter2D(other);
        world().destroy(&gameObject());
    }
};

TEST_F(ContactEventTest, ObjectDestroyedInItsCallbackHearsNothingMore) {
    // Two balls land in the same step; the ground destroys itself on the first contact
    // call, so its later behaviour and the second landing are not told to it.
    std::vector<std::string> order;
    // The ground ends up with three behaviours in this order: log, destroyer, log. All of them
    // write to one vector, which shows where the calls stop.
    groundLog->shared = &order;
    ground->addComponent<SelfDestroyer>()->shared = &order;
    ground->addComponent<ContactLog>()->shared = &order;
    GameObject* a = dynamicBall("A", {-2, 1.2f});
    GameObject* b = dynamicBall("B", {2, 1.2f});
    a->addComponent<ContactLog>()->shared = &order;
    b->addComponent<ContactLog>()->shared = &order;
    // A Ref turns empty when its object is destroyed, so it can be tested after the frames, where
    // the plain pointer must not be used.
    Ref<GameObject> groundRef = ground;
    frames(40);

    EXPECT_FALSE(groundRef);
    int toGround = 0, fromGround = 0;
    // A shared line starts with the receiver's name. Ground Enter:A counts as told to the ground,
    // and A Enter:Ground as a ball hearing of its landing; the rfind from position 0 matches at
    // the start of the line only.
    for (auto& line : order) {
        toGround += line.rfind("Ground ", 0) == 0;
        fromGround += line.find("Enter:Ground") != std::string::npos;
    }
    EXPECT_EQ(toGround, 2) << "the first log and the destroyer, nothing after";
    EXPECT_EQ(fromGround, 2) << "both balls heard of their landing";
    EXPECT_LT(a->transform().position().y, 0);  // the ground went away: they fall
    EXPECT_LT(b->transform().position().y, 0);
}

TEST_F(ContactEventTest, ObjectDestroyedInATriggerCallbackLeavesTheWorldSound) {
    GameObject* zone = staticBox("Zone", {0, 3}, {4, 1});
    zone->getComponent<BoxCollider2D>()->setIsTrigger(true);
    auto* zoneLog = zone->addComponent<ContactLog>();
    GameObject* ball = dynamicBall("Ball", {0, 5}, 0.25f);
    ball->addComponent<SelfDestroyer>();
    Ref<GameObject> ballRef = ball;
    frames(90);
    EXPECT_FALSE(ballRef);
    std::vector<std::string> zoneSaw{"TriggerEnter:Ball"};
    // The raw calls are compared here, not the folded ones: a single Enter, with neither Stay nor
    // Exit for the destroyed ball.
    EXPECT_EQ(zoneLog->calls, zoneSaw);
    EXPECT_TRUE(groundLog->calls.empty());
    // The ball had the only Rigidbody2D in this world, so the empty list shows that its body went
    // with it.
    EXPECT_TRUE(physics.physics().bodies().empty());
}

} // namespace
} // namespace physics_test
