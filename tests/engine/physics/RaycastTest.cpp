/*
 * Checks the ray, pick and overlap queries of Physics2D against a small scene: which collider is
 * found, in what order, and what the hit reports. SetUp builds a wall without a body and a body
 * whose collider sits on a child. No test here steps the world, so each query has to work from the
 * objects as they stand at that moment. A hit names both the collider's object and the body's
 * object; these differ for Part and Body and are the same for the wall.
 */
#include "PhysicsTestWorld.h"

#include "engine/physics/Physics2D.h"

#include <cmath>

namespace physics_test {
namespace {

constexpr int kWallLayer = 8;

// A static wall at x = 0 (no body, layer 8) and a body at x = 5 whose only collider
// sits on a child object.
class RaycastTest : public PhysicsTestWorld {
protected:
    void SetUp() override {
        wall = staticBox("Wall", {0, 0}, {1, 1});
        wall->setLayer(kWallLayer);
        body = world.createObject("Body");
        body->transform().setPosition(Vec2{5, 0});
        body->addComponent<Rigidbody2D>()->setGravityScale(0);
        part = world.createObject("Part", &body->transform());
        // Left at its default size; the distances expected below place it between x = 4.5 and x =
        // 5.5.
        part->addComponent<BoxCollider2D>();
    }
    GameObject* wall = nullptr;
    GameObject* body = nullptr;
    GameObject* part = nullptr;
};

// One cast and its expected result. For a miss, bodyObject and distance are not looked at.
struct RayCase {
    const char* what;
    Vec2 origin, direction;
    float maxDistance;
    int layerMask;
    const char* colliderObject;  // "" for a miss
    const char* bodyObject;
    float distance;
};

TEST_F(RaycastTest, CastsFindTheFirstColliderWithinDistanceAndMask) {
    // The wall spans x from -0.5 to 0.5, so a ray from -5 meets it after 4.5: a limit of 4.4
    // misses and 4.6 hits. Direction {3, 0} gives the same 4.5, so distance does not depend on the
    // direction's length. With the wall's bit cleared, the ray goes on to Part at x = 4.5, which
    // is 9.5 from its start. An origin inside a collider hits at distance 0, and a zero direction
    // works as a test of that one point.
    const RayCase cases[] = {
        {"hit", {-5, 0}, {1, 0}, Physics2D::kInfinity, Physics2D::kAllLayers, "Wall", "Wall", 4.5f},
        {"unnormalised direction", {-5, 0}, {3, 0}, Physics2D::kInfinity, Physics2D::kAllLayers, "Wall", "Wall", 4.5f},
        {"miss above", {-5, 3}, {1, 0}, Physics2D::kInfinity, Physics2D::kAllLayers, "", "", 0},
        {"pointing away", {-5, 0}, {-1, 0}, Physics2D::kInfinity, Physics2D::kAllLayers, "", "", 0},
        {"short of the wall", {-5, 0}, {1, 0}, 4.4f, Physics2D::kAllLayers, "", "", 0},
        {"just reaching the wall", {-5, 0}, {1, 0}, 4.6f, Physics2D::kAllLayers, "Wall", "Wall", 4.5f},
        {"wall layer masked out", {-5, 0}, {1, 0}, Physics2D::kInfinity, ~(1 << kWallLayer), "Part", "Body", 9.5f},
        {"only the wall layer", {10, 0}, {-1, 0}, Physics2D::kInfinity, 1 << kWallLayer, "Wall", "Wall", 9.5f},
        {"child collider from the right", {10, 0}, {-1, 0}, Physics2D::kInfinity, Physics2D::kAllLayers, "Part", "Body", 4.5f},
        {"starting inside", {5.2f, 0.1f}, {1, 0}, Physics2D::kInfinity, Physics2D::kAllLayers, "Part", "Body", 0},
        {"zero direction inside", {0.3f, -0.3f}, {0, 0}, 100, Physics2D::kAllLayers, "Wall", "Wall", 0},
        {"zero direction outside", {2.5f, 0}, {0, 0}, 100, Physics2D::kAllLayers, "", "", 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit2D hit = Physics2D::raycast(c.origin, c.direction, c.maxDistance, c.layerMask);
        // An empty name marks a row that must miss. The checks further down would read through an
        // empty hit, so the loop moves on here.
        if (std::string(c.colliderObject).empty()) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.colliderObject->name(), c.colliderObject);
        EXPECT_EQ(hit.bodyObject->name(), c.bodyObject);
        // The hit's two ways to the object must agree: the collider's owner and colliderObject.
        EXPECT_EQ(&hit.collider->gameObject(), hit.colliderObject.get());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    }
}

TEST_F(RaycastTest, HitReportsPointNormalFractionAndBody) {
    RaycastHit2D hit = Physics2D::raycast({-5, 0.25f}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    // The fraction is the distance divided by the maximum: 4.5 of 10 gives 0.45. The normal
    // checked above points back towards the ray's start.
    EXPECT_NEAR(hit.fraction, 0.45f, 1e-3f);
    EXPECT_FALSE(hit.rigidbody);

    RaycastHit2D onBody = Physics2D::raycast({10, 0}, {-1, 0});
    ASSERT_TRUE(onBody);
    EXPECT_EQ(onBody.rigidbody.get(), body->getComponent<Rigidbody2D>());
}

TEST_F(RaycastTest, RaycastAllListsEveryColliderNearestFirst) {
    auto hits = Physics2D::raycastAll({-5, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].colliderObject->name(), "Wall");
    EXPECT_EQ(hits[1].colliderObject->name(), "Part");
    // A ray of length 1 from x = -5 ends at x = -4, well before the wall.
    EXPECT_TRUE(Physics2D::raycastAll({-5, 0}, {1, 0}, 1).empty());
}

// A camera looking straight along the depth axis sends rays with no x or y component.
TEST_F(RaycastTest, PickWithACameraRayFindsTheColliderUnderThePoint) {
    Vec3 forward{0, 0, 1};
    RaycastHit2D hit = Physics2D::pick({5.4f, -0.4f, -10}, forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.colliderObject->name(), "Part");
    EXPECT_EQ(hit.bodyObject->name(), "Body");
    // x = 2.5 lies in the gap between the wall, which ends at 0.5, and Part, which begins at 4.5.
    EXPECT_FALSE(Physics2D::pick({2.5f, 0, -10}, forward));
    // The wall is the only collider at {0, 0}, so masking out its layer leaves nothing to pick.
    EXPECT_FALSE(Physics2D::pick({0, 0, -10}, forward, 100, ~(1 << kWallLayer)));
}

TEST_F(RaycastTest, OverlappingCollidersPickTheOneNearestTheCameraThenTheNewest) {
    GameObject* front = staticBox("Front", {0, 0}, {2, 2});
    // The camera ray starts at z = -10, so z = -1 is nearer to it than the wall at z = 0.
    front->transform().setPosition({0, 0, -1});
    EXPECT_EQ(Physics2D::pick({0, 0, -10}, {0, 0, 1}).colliderObject->name(), "Front");
    // With the front box back at z = 0, depth no longer decides among the boxes at the origin, and
    // the one created last must win.
    front->transform().setPosition({0, 0, 0});
    GameObject* newest = staticBox("Newest", {0, 0}, {2, 2});
    EXPECT_EQ(Physics2D::overlapPoint({0, 0})->gameObject().name(), "Newest");
    // Wall, Front and Newest all cover the origin.
    EXPECT_EQ(Physics2D::overlapPointAll({0, 0}).size(), 3u);
    (void)newest;
}

TEST_F(RaycastTest, SwitchedOffAndInactiveCollidersAreNotFound) {
    wall->getComponent<BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(Physics2D::raycast({-5, 0}, {1, 0}).colliderObject->name(), "Part");
    wall->getComponent<BoxCollider2D>()->setEnabled(true);
    EXPECT_EQ(Physics2D::raycast({-5, 0}, {1, 0}).colliderObject->name(), "Wall");
    part->setActive(false);
    // A limit of 9 from x = 10 ends the ray at x = 1, short of the wall, so Part is the only
    // collider it could hit.
    EXPECT_FALSE(Physics2D::raycast({10, 0}, {-1, 0}, 9));
    part->setActive(true);
    EXPECT_TRUE(Physics2D::raycast({10, 0}, {-1, 0}, 9));
}

TEST_F(RaycastTest, QueriesSeeTransformsMovedByCodeBeforeAnyStep) {
    wall->transform().setPosition(Vec2{0, 3});
    body->transform().setPosition(Vec2{-3, 3});
    EXPECT_FALSE(Physics2D::overlapPoint({0, 0}));
    EXPECT_EQ(Physics2D::overlapPoint({0, 3})->gameObject().name(), "Wall");
    // Only the body was moved; the collider on its child has to follow it.
    EXPECT_EQ(Physics2D::overlapPoint({-3, 3})->gameObject().name(), "Part");
    // Four times the width covers x from -2 to 2, so 1.8 falls inside without a step in between.
    wall->transform().setLocalScale({4, 1, 1});
    EXPECT_EQ(Physics2D::overlapPoint({1.8f, 3})->gameObject().name(), "Wall");
}

TEST_F(RaycastTest, OverlapCircleTouchesShapesWithinItsRadius) {
    // The centre is midway between the wall's edge at 0.5 and Part's at 4.5, 2 away from each: a
    // radius of 1.9 reaches neither and 2.1 reaches both. The mask in the last check leaves just
    // the wall.
    EXPECT_FALSE(Physics2D::overlapCircle({2.5f, 0}, 1.9f));
    ASSERT_TRUE(Physics2D::overlapCircle({2.5f, 0}, 2.1f));
    EXPECT_EQ(Physics2D::overlapCircleAll({2.5f, 0}, 2.1f).size(), 2u);
    EXPECT_EQ(Physics2D::overlapCircleAll({2.5f, 0}, 2.1f, 1 << kWallLayer).size(), 1u);
}

} // namespace
} // namespace physics_test
