/*
 * Plays a one-rabbit level through the whole frame loop and checks that its buttons move the body
 * and that a fall costs a heart and reloads the scene. The fixture registers physics before
 * entering the level, then tests call the button handlers, run frames and read transform, velocity
 * and health.
 */
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/toolkit/RabbitMovement.h"
#include "tests/game/flow/FrameStage.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::testing {
namespace {

// Level label 7 is a small scene: a rabbit on a short ledge in the chapter-2 frame.
class RabbitLevel : public ::testing::Test {
protected:
    RabbitLevel()
        : stage(FrameStage::fixtures() / "templates",
                [](int label) {
                    return label == 7 ? FrameStage::fixtures() / "scenes" / "chapter2" / "Rabbit.json"
                                      : FrameStage::fixtureLevel(label);
                }),
          physics(stage.world) {
        stage.world.addSystem(&physics);
        stage.enter("7", 5);
    }
    ~RabbitLevel() override {
        // Objects go while physics is still registered, and physics is unregistered before it is
        // destroyed, which happens ahead of the stage because members die in reverse order.
        stage.world.clear();
        stage.world.removeSystem(&physics);
    }

    // Looked up afresh on every call, because a reload replaces the rabbit and a stored reference
    // would dangle.
    RabbitMovement& rabbit() const { return *stage.world.findObjectOfType<RabbitMovement>(); }
    eng::Rigidbody2D& body() const { return *rabbit().Rabbit; }

    FrameStage stage;
    eng::PhysicsSystem physics;
};

TEST_F(RabbitLevel, ButtonsTurnAndPushTheRabbit) {
    rabbit().OnLeft();
    stage.frames(2);
    EXPECT_FLOAT_EQ(rabbit().transform().localScale().x, -1);
    EXPECT_LT(body().velocity().x, -1);
    rabbit().OnRight();
    stage.frames(2);
    EXPECT_FLOAT_EQ(rabbit().transform().localScale().x, 1);
    EXPECT_GT(body().velocity().x, -0.5f) << "pushed back the other way";
    rabbit().OnJump();
    stage.frames(2);
    EXPECT_GT(body().velocity().y, 1);
}

TEST_F(RabbitLevel, ARabbitOnItsLedgeCostsNothing) {
    stage.seconds(2);
    EXPECT_EQ(stage.health().Health, 5);
    EXPECT_EQ(stage.world.activeSceneName(), "7");
}

TEST_F(RabbitLevel, ARabbitThatFallsOffCostsOneHeartAndTheLevelStartsAgain) {
    // The Ref turns false once its object is destroyed, which is how the reload is detected.
    eng::Ref<eng::GameObject> before = &rabbit().gameObject();
    rabbit().OnLeft();
    rabbit().OnLeft();
    stage.seconds(1.5f);
    EXPECT_EQ(stage.health().Health, 4) << "one heart for one fall";
    EXPECT_FALSE(before) << "the level scene loaded again";
    EXPECT_EQ(stage.world.activeSceneName(), "7");
    EXPECT_NEAR(rabbit().transform().position().y, 0.4f, 0.2f) << "a fresh rabbit on its ledge";
    // Another second shows that the fresh rabbit stays put and loses no second heart.
    stage.seconds(1);
    EXPECT_EQ(stage.health().Health, 4);
}

} // namespace
} // namespace game::testing
