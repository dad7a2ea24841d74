/*
 * Checks that scene JSON sets up physics components and that bad values are refused. build()
 * passes a parsed scene to the loader, which adds the objects to the fixture's world; the tests
 * then look them up by name, read their components and query Physics2D. For a bad scene the loader
 * throws a SceneError that names the field and the object, and the object must not be left in the
 * world.
 */
#include "PhysicsTestWorld.h"

#include "engine/data/SceneLoader.h"
#include "engine/data/SceneError.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

class PhysicsSceneTest : public PhysicsTestWorld {
protected:
    std::vector<GameObject*> build(const nlohmann::json& scene) {
        return SceneLoader::addObjects(world, scene, "test.json");
    }
};

TEST_F(PhysicsSceneTest, SceneFieldsSetUpBodiesAndColliders) {
    build(nlohmann::json::parse(R"({"objects": [
        {"name": "Ground", "position": [0, 0, 0], "components": [
            {"type": "BoxCollider2D", "size": [10, 1], "sharedMaterial": {"friction": 0.1}}]},
        {"name": "Sensor", "layer": 5, "position": [0, 3, 0], "components": [
            {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": true}]},
        {"name": "Torch", "tag": "Player", "position": [4, 2, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "constraints": "FreezeRotation",
             "mass": 3, "velocity": [1, 0]},
            {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]}
    ]})"));
    auto* torch = world.find("Torch")->getComponent<Rigidbody2D>();
    EXPECT_EQ(torch->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_TRUE(torch->freezeRotation());
    EXPECT_EQ(torch->mass(), 3);
    EXPECT_TRUE(world.find("Sensor")->getComponent<CircleCollider2D>()->isTrigger());
    EXPECT_FLOAT_EQ(world.find("Ground")->getComponent<BoxCollider2D>()->sharedMaterial().friction, 0.1f);
    // The sensor is on layer 5, so its mask bit is 1 << 5. Other layers are left out of this
    // query.
    EXPECT_TRUE(Physics2D::overlapPoint({0, 3}, 1 << 5));
    // 50 steps of 0.02 make one second, so a velocity of 1 takes the torch from x = 4 to x = 5.
    frames(50);
    EXPECT_NEAR(world.find("Torch")->transform().position().x, 5, 1e-3f);
    // With the torch at {5, 2}, its triangle has the corners {5, 2}, {6, 2} and {5, 3}, and {5.2,
    // 2.2} lies inside.
    RaycastHit2D hit = Physics2D::pick({5.2f, 2.2f, -10}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.bodyObject->compareTag("Player"));
}

TEST_F(PhysicsSceneTest, BadPhysicsFieldsAreErrorsNamingTheField) {
    struct Case {
        const char* component;
        const char* field;
    };
    // Each row pairs one bad component with the field the error must name. For an unknown key
    // inside the material, the error names sharedMaterial and not the key itself.
    const Case cases[] = {
        {R"({"type": "CircleCollider2D", "radius": -1})", "CircleCollider2D.radius"},
        {R"({"type": "Rigidbody2D", "bodyType": "Floating"})", "Rigidbody2D.bodyType"},
        {R"({"type": "Rigidbody2D", "mass": 0})", "Rigidbody2D.mass"},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 1], [1, 0], [0, 1]]})", "PolygonCollider2D.points"},
        {R"({"type": "EdgeCollider2D", "points": [[0, 0]]})", "EdgeCollider2D.points"},
        {R"({"type": "BoxCollider2D", "sharedMaterial": {"grip": 1}})", "BoxCollider2D.sharedMaterial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        nlohmann::json scene = {{"objects", {{{"name", "Thing"}, {"components", {nlohmann::json::parse(c.component)}}}}}};
        try {
            build(scene);
            // Reached only when build() did not throw, which fails the row.
            ADD_FAILURE() << "accepted";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(std::string(e.what()).find("Thing"), std::string::npos);
        }
        // A failed load must not leave the object behind. The next row uses the same name, so a
        // leftover would also blur its result.
        EXPECT_EQ(world.find("Thing"), nullptr);
    }
}

} // namespace
} // namespace physics_test
