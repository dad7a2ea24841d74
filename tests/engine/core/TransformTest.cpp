/*
 * Checks how transforms combine down a tree and how the tree itself may be changed. TransformChain
 * builds a parent, child and grandchild with different turns and scales; its tests read world
 * values, write them back, or move objects in and out of the chain. The remaining tests use worlds
 * or quaternions of their own: euler angles there and back, sibling order, lookup by name or path,
 * and rect layout from anchors and pivot. gtest makes a new fixture for each test, so changes to
 * the chain do not carry over.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace coretest {
namespace {

using eng::GameObject;
using eng::Quaternion;
using eng::Transform;
using eng::Vec3;
using eng::World;

constexpr float kTolerance = 1e-4f;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Parent at (10, 0) turned 90 degrees and scaled 2; child at (1, 0) turned 45; grandchild at (0, 1).
class TransformChain : public ::testing::Test {
protected:
    // The links are made before the local setters run, so each number below is relative to the
    // object above. With the grandchild's uneven scale (1, 3, 1), a single scale factor cannot
    // give the right results.
    TransformChain() {
        parent = &world.createObject("Parent")->transform();
        child = &world.createObject("Child", parent)->transform();
        grandchild = &world.createObject("Grandchild", child)->transform();
        parent->setLocalPosition({10, 0, 0});
        parent->setLocalEulerAngles({0, 0, 90});
        parent->setLocalScale({2, 2, 2});
        child->setLocalPosition({1, 0, 0});
        child->setLocalEulerAngles({0, 0, 45});
        grandchild->setLocalPosition({0, 1, 0});
        grandchild->setLocalScale({1, 3, 1});
    }
    World world;
    Transform* parent;
    Transform* child;
    Transform* grandchild;
};

TEST_F(TransformChain, WorldValuesComposeDownTheChain) {
    // (1, 0) is doubled to (2, 0), turned 90 degrees to (0, 2), then moved by (10, 0). Moving
    // before turning would end at another point.
    expectNear(child->position(), {10, 2, 0});
    // The grandchild's (0, 1) turns 135 degrees in all and doubles.
    expectNear(grandchild->position(), {10 - 1.41421356f, 2 - 1.41421356f, 0});
    EXPECT_NEAR(grandchild->eulerAngles().z, 135, 1e-3);
    // Scales multiply axis by axis: y is 2 * 1 * 3 = 6, x and z are 2.
    expectNear(grandchild->lossyScale(), {2, 6, 2});
    // A direction takes the turns but not the scale: (0, 1) turned 90 + 45 degrees keeps length 1
    // under a parent scaled 2.
    expectNear(child->up(), {-0.70710678f, -0.70710678f, 0});
}

TEST_F(TransformChain, InverseTransformPointRoundTrips) {
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {-3.5f, 2, 0}, {100, -250, 4}};
    for (Transform* t : {parent, child, grandchild})
        for (Vec3 p : points) {
            SCOPED_TRACE(t->gameObject().name());
            // Wider than the default tolerance: -250 on the grandchild's y axis, scaled 6, is 1500
            // units in the world, where neighbouring floats are already about 1e-4 apart.
            expectNear(t->inverseTransformPoint(t->transformPoint(p)), p, 1e-3f);
            expectNear(t->transformPoint(t->inverseTransformPoint(p)), p, 1e-3f);
        }
}

TEST_F(TransformChain, SetPositionPlacesInWorldSpace) {
    grandchild->setPosition({-4, 7, 0});
    expectNear(grandchild->position(), {-4, 7, 0});
    // The value is a world rotation, so the local turn has to make up for the 135 degrees above
    // it: 10 - 135 = -125.
    grandchild->setRotation(Quaternion::euler(0, 0, 10));
    EXPECT_NEAR(grandchild->eulerAngles().z, 10, 1e-3);
}

TEST_F(TransformChain, SetParentKeepsTheWorldPlacement) {
    Transform* loose = &world.createObject("Loose")->transform();
    loose->setLocalPosition({5, 5, 0});
    loose->setLocalEulerAngles({0, 0, 10});
    // Keeping the world placement is the default. Under a child turned 135 degrees and scaled 2,
    // the local turn must become -125 and the local scale 0.5.
    loose->setParent(child);
    expectNear(loose->position(), {5, 5, 0});
    EXPECT_NEAR(loose->eulerAngles().z, 10, 1e-3);
    expectNear(loose->lossyScale(), {1, 1, 1});
    // For an object that is not a root, rootIndex gives the number of roots, one past the last
    // valid index.
    EXPECT_EQ(world.rootIndex(loose->gameObject()), static_cast<int>(world.roots().size())) << "no longer a root";

    loose->setParent(nullptr);
    // Without a parent, local and world values are the same, so the old world position must show
    // up here. The object rejoins the roots at the end.
    expectNear(loose->localPosition(), {5, 5, 0});
    EXPECT_EQ(world.roots().back(), &loose->gameObject());
}

TEST_F(TransformChain, SetParentCanKeepTheLocalPlacement) {
    Transform* loose = &world.createObject("Loose")->transform();
    loose->setLocalPosition({1, 0, 0});
    // With false the local numbers stay and the world place changes: (1, 0) lands at (10, 2), just
    // where the child sits.
    loose->setParent(parent, false);
    expectNear(loose->localPosition(), {1, 0, 0});
    expectNear(loose->position(), {10, 2, 0});
}

TEST_F(TransformChain, RefusesToMakeACycle) {
    // The refused call leaves the parent a root. Had the link been made, the way up from the
    // grandchild would lead back to itself and root() would have no answer.
    parent->setParent(grandchild);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(grandchild->root(), parent);
}

TEST_F(TransformChain, ReparentingUnderAnInactiveObjectDeactivates) {
    Transform* loose = &world.createObject("Loose")->transform();
    parent->gameObject().setActive(false);
    loose->setParent(child);
    // The inactive object is two levels up, so its state has to reach down through the child.
    // Leaving the chain is enough to make the object active again, as its own flag was not
    // changed.
    EXPECT_FALSE(loose->gameObject().activeInHierarchy());
    loose->setParent(nullptr);
    EXPECT_TRUE(loose->gameObject().activeInHierarchy());
}

// ---------------------------------------------------------------- euler angles

struct EulerCase {
    Vec3 degrees;
    bool canonical;  // comes back as the same three numbers
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// Several triples can describe one rotation, so rotations are compared by the angle between them,
// and the numbers only for canonical cases. {200, 0, 0}, for example, is the same turn as {340,
// 180, 180}.
TEST_P(EulerRoundTrip, GivesBackTheSameRotation) {
    Quaternion q = Quaternion::euler(GetParam().degrees);
    Vec3 back = q.eulerAngles();
    EXPECT_LT(Quaternion::angle(q, Quaternion::euler(back)), 0.01f)
        << "back " << back.x << ", " << back.y << ", " << back.z;
    if (GetParam().canonical) expectNear(back, GetParam().degrees, 1e-2f);
    // The range is half open: -30 has to come back as a positive angle such as 330, and a full
    // turn as 0.
    for (float a : {back.x, back.y, back.z}) {
        EXPECT_GE(a, 0.f);
        EXPECT_LT(a, 360.f);
    }
}

// At x = 90 or 270 the y and z turns share one axis, so they cannot be told apart: {90, 30, 0}
// must come back as written, {270, 0, 45} need not.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, true}, EulerCase{{0, 0, 90}, true},
                                           EulerCase{{0, 0, 270}, true}, EulerCase{{30, 0, 0}, true},
                                           EulerCase{{0, 45, 0}, true}, EulerCase{{10, 20, 30}, true},
                                           EulerCase{{350, 10, 200}, true}, EulerCase{{80, 120, 300}, true},
                                           EulerCase{{89.5f, 0, 30}, false}, EulerCase{{90, 30, 0}, true},
                                           EulerCase{{270, 0, 45}, false}, EulerCase{{-30, -45, -60}, false},
                                           EulerCase{{200, 0, 0}, false}));

TEST(Quaternion, EulerAppliesZThenXThenY) {
    expectNear(Quaternion::euler(0, 0, 90) * Vec3{1, 0, 0}, {0, 1, 0});
    expectNear(Quaternion::euler(90, 0, 0) * Vec3{0, 1, 0}, {0, 0, 1});
    // Here the order shows: z takes (1, 0, 0) to (0, 1, 0), then x takes that to (0, 0, 1). With x
    // first the result would be (0, 1, 0).
    expectNear(Quaternion::euler(90, 0, 90) * Vec3{1, 0, 0}, {0, 0, 1});
    expectNear(Quaternion::euler(0, 90, 90) * Vec3{1, 0, 0}, {0, 1, 0});
}

// ---------------------------------------------------------------- hierarchy order

std::vector<std::string> childNames(const Transform& t) {
    std::vector<std::string> names;
    for (Transform* c : t.children()) names.push_back(c->gameObject().name());
    return names;
}

TEST(SiblingOrder, FollowsCreationAndMoves) {
    World world;
    Transform* box = &world.createObject("Box")->transform();
    for (const char* name : {"A", "B", "C", "D"}) world.createObject(name, box);
    EXPECT_EQ(childNames(*box), (std::vector<std::string>{"A", "B", "C", "D"}));

    // Step by step: C A B D, then C B D A, then C D B A. The index is the place the object has
    // once it is out of its old one.
    box->find("C")->setAsFirstSibling();
    box->find("A")->setAsLastSibling();
    box->find("D")->setSiblingIndex(1);
    EXPECT_EQ(childNames(*box), (std::vector<std::string>{"C", "D", "B", "A"}));
    EXPECT_EQ(box->find("B")->siblingIndex(), 2);
    EXPECT_EQ(box->child(3)->gameObject().name(), "A");
    EXPECT_EQ(box->child(4), nullptr);

    // A negative index is clamped to the front.
    box->find("B")->setSiblingIndex(-5);
    EXPECT_EQ(box->find("B")->siblingIndex(), 0);
}

TEST(SiblingOrder, RootsHaveOneToo) {
    World world;
    GameObject* a = world.createObject("A");
    GameObject* b = world.createObject("B");
    b->transform().setAsFirstSibling();
    EXPECT_EQ(world.roots(), (std::vector<GameObject*>{b, a}));
    EXPECT_EQ(a->transform().siblingIndex(), 1);
}

TEST(Find, ByPathAndByName) {
    World world;
    GameObject* canvas = world.createObject("Canvas");
    GameObject* panel = world.createObject("Panel", &canvas->transform());
    GameObject* button = world.createObject("Button", &panel->transform());
    // A path given to a transform starts at its children, so Canvas is left out; the world's path
    // begins with the root's name.
    EXPECT_EQ(canvas->transform().find("Panel/Button"), &button->transform());
    EXPECT_EQ(canvas->transform().find("Panel/Nothing"), nullptr);
    EXPECT_EQ(world.findByPath("Canvas/Panel/Button"), button);
    EXPECT_EQ(world.find("Button"), button);
    EXPECT_EQ(button->path(), "Canvas/Panel/Button");
    // Only the panel is switched off. The button is lost to find because something above it is
    // inactive, even when its full path is given.
    panel->setActive(false);
    EXPECT_EQ(world.find("Button"), nullptr) << "find sees active objects only";
    EXPECT_EQ(world.find("Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(world.findByPath("Canvas/Panel/Button"), button) << "a path from a root sees inactive ones";
}

// ---------------------------------------------------------------- rect transforms

TEST(RectTransform, ChildOfARectGetsARect) {
    World world;
    GameObject* canvas = world.createObject("Canvas", nullptr, true);
    // No rect is asked for here, so it has to come from the parent being one.
    GameObject* label = world.createObject("Label", &canvas->transform());
    EXPECT_NE(dynamic_cast<eng::RectTransform*>(&label->transform()), nullptr);
}

TEST(RectTransform, AnchorsAndPivotPlaceTheRect) {
    World world;
    auto* canvas = dynamic_cast<eng::RectTransform*>(&world.createObject("Canvas", nullptr, true)->transform());
    canvas->setRootSize({1080, 1920});
    canvas->pivot = {0, 0};
    auto* bar = dynamic_cast<eng::RectTransform*>(&world.createObject("Bar", canvas, true)->transform());
    bar->anchorMin = {0, 1};
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {-40, 200};
    bar->anchoredPosition = {0, -20};
    // The anchors span the canvas's full width and none of its height, and sizeDelta is added to
    // that: 1080 - 40 = 1040 and 0 + 200 = 200.
    EXPECT_EQ(bar->size(), (eng::Vec2{1040, 200}));
    EXPECT_EQ(bar->rect(), (eng::Rect{-520, -200, 1040, 200}));
    auto corners = bar->worldCorners();
    // The pivot sits at the anchor point (540, 1920) plus (0, -20), which is (540, 1900). Half the
    // width to the left and the full height down gives (20, 1700). Corners run lower left, upper
    // left, upper right, lower right.
    expectNear(corners[0], {20, 1700, 0});
    expectNear(corners[1], {20, 1900, 0});
    expectNear(corners[2], {1060, 1900, 0});
    expectNear(corners[3], {1060, 1700, 0});

    bar->setPosition({540, 1000, 0});  // moves the pivot; the anchors stay
    // Measured from the anchor point (540, 1920): 540 - 540 = 0 and 1000 - 1920 = -920.
    EXPECT_EQ(bar->anchoredPosition, (eng::Vec2{0, -920}));
}

} // namespace
} // namespace coretest
