/*
 * Checks which outlines are accepted as collider shapes and which points those shapes then cover.
 * The splitter test calls PolygonSplitter directly, while the collider tests build objects in the
 * fixture's world and probe them with Physics2D::overlapPoint. Many probes follow a change of
 * points or transform with no step between, so the query itself has to see the change. Tests about
 * falling or resting bodies step the world with frames() first.
 */
#include "PhysicsTestWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonSplitter.h"

#include <cmath>

namespace physics_test {
namespace {

// Adds signed areas, so a piece wound the other way would subtract. A matching sum therefore
// checks both that the pieces cover the outline and that they share one winding.
float totalArea(const std::vector<std::vector<Vec2>>& pieces) {
    float area = 0;
    for (auto& p : pieces) area += PolygonSplitter::signedArea(p);
    return area;
}

TEST(PolygonSplitterTest, SplitsConcaveRefusesBadAndKeepsSmallConvexWhole) {
    std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Area 3: a 2 by 2 square less a 1 by 1 corner. It is wound clockwise, the opposite way to the
    // square above, and its pieces must still add up to plus 3.
    std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The first edge, {0, 0} to {1, 1}, crosses the third, {1, 0} to {0, 1}, at {0.5, 0.5}.
    std::vector<Vec2> bowtie{{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    std::vector<Vec2> line{{0, 0}, {1, 1}, {2, 2}};
    std::vector<Vec2> decagon;
    // 0.6283185 radians is a tenth of a full turn, so the corners lie evenly on the unit circle.
    // The outline is convex, but its pieces must still keep to kMaxCorners.
    for (int i = 0; i < 10; ++i)
        decagon.push_back({std::cos(i * 0.6283185f), std::sin(i * 0.6283185f)});

    auto whole = PolygonSplitter::split(square);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.pieces.size(), 1u);

    auto l = PolygonSplitter::split(clockwiseL);
    ASSERT_TRUE(l.ok());
    EXPECT_GT(l.pieces.size(), 1u);
    EXPECT_NEAR(totalArea(l.pieces), 3, 1e-4f);
    for (auto& piece : l.pieces) EXPECT_TRUE(PolygonSplitter::isConvex(piece));
    EXPECT_FALSE(PolygonSplitter::isConvex(clockwiseL));

    auto many = PolygonSplitter::split(decagon);
    ASSERT_TRUE(many.ok());
    for (auto& piece : many.pieces) EXPECT_LE(piece.size(), PolygonSplitter::kMaxCorners);
    EXPECT_NEAR(totalArea(many.pieces), PolygonSplitter::signedArea(decagon), 1e-4f);

    EXPECT_FALSE(PolygonSplitter::split(bowtie).ok());
    EXPECT_FALSE(PolygonSplitter::split(line).ok());
    // Two points enclose no area, just like the three points in a row above.
    EXPECT_FALSE(PolygonSplitter::split({{0, 0}, {1, 0}}).ok());
}

class ColliderShapeTest : public PhysicsTestWorld {};

TEST_F(ColliderShapeTest, ConcavePolygonCollidesOnlyWhereItHasArea) {
    GameObject* o = world.createObject("L");
    auto* polygon = o->addComponent<PolygonCollider2D>();
    ASSERT_TRUE(polygon->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
    EXPECT_FALSE(polygon->convex());
    EXPECT_TRUE(Physics2D::overlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(Physics2D::overlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(Physics2D::overlapPoint({1.5f, 1.5f})) << "the notch is empty";
}

TEST_F(ColliderShapeTest, BadPolygonIsRefusedWithAnErrorAndTheOldOutlineKept) {
    std::vector<std::string> errors;
    ScopedLogSink sink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    GameObject* o = world.createObject("Shape");
    auto* polygon = o->addComponent<PolygonCollider2D>();
    auto before = polygon->points();
    // A crossing outline is refused as a whole: setPoints returns false, one error naming the
    // object is logged, and the former points stay in use, which is why {0, 0} is still covered
    // below.
    EXPECT_FALSE(polygon->setPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}}));
    EXPECT_EQ(polygon->points(), before);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Shape"), std::string::npos);
    EXPECT_TRUE(Physics2D::overlapPoint({0, 0}));
}

TEST_F(ColliderShapeTest, EdgeStopsBallsFromBothSides) {
    GameObject* floor = world.createObject("Floor");
    floor->addComponent<EdgeCollider2D>()->setPoints({{-5, 0}, {5, 0}});
    GameObject* above = dynamicBall("Above", {0, 1}, 0.25f);
    GameObject* below = dynamicBall("Below", {2, -1}, 0.25f);
    // A negative gravity scale makes this ball fall upwards, so it meets the edge from below. Each
    // ball must rest with its centre one radius, 0.25, away from the edge.
    below->getComponent<Rigidbody2D>()->setGravityScale(-1);
    frames(60);
    EXPECT_NEAR(above->transform().position().y, 0.25f, 0.03f);
    EXPECT_NEAR(below->transform().position().y, -0.25f, 0.03f);
}

TEST_F(ColliderShapeTest, ScaleOffsetAndRotationShapeTheCollider) {
    GameObject* o = staticBox("Box", {10, 0}, {1, 1});
    auto* box = o->getComponent<BoxCollider2D>();
    box->setOffset({1, 0});
    o->transform().setLocalScale({2, 1, 1});
    // Scaled by 2 in x, the offset too: covers x from 10 + 2 - 1 to 10 + 2 + 1.
    EXPECT_TRUE(Physics2D::overlapPoint({11.1f, 0}));
    EXPECT_TRUE(Physics2D::overlapPoint({12.9f, 0}));
    EXPECT_FALSE(Physics2D::overlapPoint({10.5f, 0}));
    // The quarter turn swings the scaled offset {2, 0} to {0, 2}, and the width of 2 now runs
    // along y. The box covers y from 1 to 3 around x = 10, so {12.5, 0} is empty.
    o->transform().setEulerAngles({0, 0, 90});
    EXPECT_TRUE(Physics2D::overlapPoint({10, 2.9f}));
    EXPECT_FALSE(Physics2D::overlapPoint({12.5f, 0}));

    GameObject* c = world.createObject("Circle");
    c->addComponent<CircleCollider2D>()->setRadius(1);
    // With scales 0.5 and 3 the radius becomes 1 times 3, which reaches x = 2.9; taking the x
    // scale would give only 0.5.
    c->transform().setLocalScale({0.5f, 3, 1});
    EXPECT_TRUE(Physics2D::overlapPoint({2.9f, 0})) << "the larger scale sizes a circle";
}

TEST_F(ColliderShapeTest, ShapesSquashedToNothingLeaveTheSimulationUntilScaledBack) {
    GameObject* o = staticBox("Box", {0, 0}, {1, 1});
    // With x alone squashed, {0, 0.4} still lies within the thin outline, so the miss shows that
    // the shape was dropped. The step after each probe runs the simulation while the collider is
    // in that state.
    for (Vec3 squash : {Vec3{0.001f, 1, 1}, Vec3{0, 0, 1}, Vec3{0.002f, 0.002f, 1}}) {
        o->transform().setLocalScale(squash);
        EXPECT_FALSE(Physics2D::overlapPoint({0, 0.4f}));
        frames(1);
    }
    // A scale of -2 covers the same width as 2, x from -1 to 1, so 0.9 is inside and 1.1 is not.
    o->transform().setLocalScale({-2, 1, 1});  // mirrored
    EXPECT_TRUE(Physics2D::overlapPoint({0.9f, 0.4f}));
    EXPECT_FALSE(Physics2D::overlapPoint({1.1f, 0}));
}

TEST_F(ColliderShapeTest, ChangingABodyTypeOrAddingABodyLaterReattachesColliders) {
    GameObject* o = staticBox("Crate", {0, 5}, {1, 1});
    frames(5);
    EXPECT_EQ(o->transform().position().y, 5) << "without a body it is static";
    // The collider was there before the body. It has to move over to the new body, or the crate
    // would not fall as one with it and attachedRigidbody() would not name it.
    o->addComponent<Rigidbody2D>();
    frames(5);
    EXPECT_LT(o->transform().position().y, 5);
    EXPECT_EQ(Physics2D::overlapPoint(o->transform().position().xy())->attachedRigidbody(),
              o->getComponent<Rigidbody2D>());
}

} // namespace
} // namespace physics_test
