/*
 * Checks which things the finger can carry: an apple follows it, while the basket and the child
 * stay where they stand.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic110.h"

namespace game {
namespace {

using testing::DragLevelStage;

TEST(Level110, TheFingerCarriesTheApplesAndNothingElse) {
    DragLevelStage stage;
    eng::GameObject* apple = stage.thing("Apple2", {0, 0});
    eng::GameObject* basket = stage.thing("Basket", {3, -3});
    eng::GameObject* child = stage.thing("Child", {-3, -3});
    // The setup assigns nothing, so the script gets no object from this test directly.
    stage.script<Logic110>([](Logic110&) {});
    stage.dragSmoothly({0, 0}, {3, -2.5f});
    EXPECT_NEAR(DragLevelStage::at(*apple).x, 3, 1e-4f);
    EXPECT_NEAR(DragLevelStage::at(*apple).y, -2.5f, 1e-4f);
    stage.dragSmoothly({-3, -3}, {0, 2});
    stage.dragSmoothly({3, -3}, {0, 2});
    EXPECT_NEAR(DragLevelStage::at(*child).y, -3, 1e-4f);
    EXPECT_NEAR(DragLevelStage::at(*basket).y, -3, 1e-4f);
    // By now the apple lies at {3, -2.5}, so {1, 1} is an empty spot.
    stage.dragSmoothly({1, 1}, {2, 2});
    EXPECT_NEAR(DragLevelStage::at(*apple).x, 3, 1e-4f) << "a finger that starts on nothing carries nothing";
}

} // namespace
} // namespace game
