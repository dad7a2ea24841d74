// Cached placements of rect transforms stay right when anything above them changes:
// a parent moved, resized or turned, a field written directly, a new parent; and a
// deep tree is placed once, not once per ancestor.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace coretest {
namespace {

using eng::RectTransform;
using eng::Vec2;
using eng::Vec3;

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

RectTransform& rectOf(eng::GameObject* o) { return static_cast<RectTransform&>(o->transform()); }

// A plain Holder at the origin; under it a 1000 x 1000 Panel (pivot at its centre);
// inside, a Card stretched over the panel's right half, and a Dot at the card's
// upper-right corner (anchored there, zero size).
class CachedPlacement : public ::testing::Test {
protected:
    CachedPlacement() {
        holder = &world.createObject("Holder")->transform();
        panel = &rectOf(world.createObject("Panel", holder, true));
        panel->sizeDelta = {1000, 1000};
        card = &rectOf(world.createObject("Card", panel));
        card->anchorMin = {0.5f, 0};
        card->anchorMax = {1, 1};
        card->sizeDelta = {0, 0};
        dot = &rectOf(world.createObject("Dot", card));
        dot->anchorMin = dot->anchorMax = {1, 1};
        dot->sizeDelta = {0, 0};
    }
    eng::World world;
    eng::Transform* holder = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* card = nullptr;
    RectTransform* dot = nullptr;
};

TEST_F(CachedPlacement, FollowsEveryChangeAbove) {
    // Read once so every placement is cached before the change.
    expectNear(dot->position(), {500, 500, 0});
    expectNear(card->worldCorners()[0], {0, -500, 0});
    expectNear(dot->worldFrame(1)[0], {500, 500, 0});

    struct Case {
        const char* change;
        std::function<void()> apply;
        Vec3 dot;
        Vec3 cardLowerLeft;
    };
    std::vector<Case> cases = {
        {"the panel's anchored position written", [&] { panel->anchoredPosition = {100, 0}; }, {600, 500, 0}, {100, -500, 0}},
        {"the panel's size written", [&] { panel->sizeDelta = {400, 200}; }, {300, 100, 0}, {100, -100, 0}},
        {"the card's anchors written", [&] { card->anchorMin = {0, 0}; }, {300, 100, 0}, {-100, -100, 0}},
        {"the plain holder moved", [&] { holder->setLocalPosition({0, 50, 0}); }, {300, 150, 0}, {-100, -50, 0}},
        {"the holder turned a quarter", [&] { holder->setLocalEulerAngles({0, 0, 90}); }, {-100, 350, 0}, {100, -50, 0}},
        {"the panel scaled", [&] { panel->setLocalScale({2, 2, 1}); }, {-200, 550, 0}, {200, -250, 0}},
        {"the dot written directly", [&] { dot->anchoredPosition = {-10, 0}; }, {-200, 530, 0}, {200, -250, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        expectNear(dot->position(), c.dot);
        expectNear(card->worldCorners()[0], c.cardLowerLeft);
        // The dot's local plane in the world, kept from the last read, follows too.
        expectNear(dot->worldFrame(1)[0], c.dot);
        expectNear(dot->worldFrame(1)[1], dot->transformPoint({1, 0, 0}));
        expectNear(dot->worldFrame(1)[2], dot->transformPoint({0, 1, 0}));
    }
}

TEST_F(CachedPlacement, ANewParentPlacesItInTheNewRect) {
    expectNear(dot->position(), {500, 500, 0});
    RectTransform* other = &rectOf(world.createObject("Other", nullptr, true));
    other->sizeDelta = {200, 200};
    other->anchoredPosition = {1000, 0};
    expectNear(dot->worldFrame(1)[0], {500, 500, 0});
    card->setParent(other, false);
    expectNear(dot->position(), {1100, 100, 0});
    expectNear(dot->worldFrame(1)[0], {1100, 100, 0});
    EXPECT_EQ(card->size(), (Vec2{100, 200}));
    card->setParent(panel, false);
    expectNear(dot->position(), {500, 500, 0});
}

TEST_F(CachedPlacement, InverseTransformUndoesTheCachedPlacement) {
    panel->anchoredPosition = {30, 40};
    Vec3 world = dot->transformPoint({5, 6, 0});
    expectNear(dot->inverseTransformPoint(world), {5, 6, 0});
    panel->anchoredPosition = {0, 0};  // the cached inverse must see the move too
    expectNear(dot->inverseTransformPoint(world), {35, 46, 0});
}

// 400 rects nested, each 1 pixel right of its parent's centre: the deepest sits 400
// pixels right, and follows the outermost when it moves.
TEST(DeepRectTree, FourHundredNestedRectsFollowTheirRoot) {
    eng::World world;
    eng::Transform* parent = &world.createObject("Root", nullptr, true)->transform();
    RectTransform& root = static_cast<RectTransform&>(*parent);
    for (int i = 0; i < 400; ++i) {
        RectTransform& r = rectOf(world.createObject("Rect" + std::to_string(i), parent));
        r.anchoredPosition = {1, 0};
        parent = &r;
    }
    RectTransform& deepest = static_cast<RectTransform&>(*parent);
    expectNear(deepest.position(), {400, 0, 0});
    root.anchoredPosition = {0, 7};
    expectNear(deepest.position(), {400, 7, 0});
    expectNear(deepest.worldCorners()[2], {450, 57, 0});
}

} // namespace
} // namespace coretest
