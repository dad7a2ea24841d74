// Level 169: the sleeping turtle on its back, rocked by tilting the phone and flipped
// by turning the phone over.
#include "ChapterTwoStage.h"

#include "engine/anim/Animator.h"
#include "game/levels/chapter2/Logic169.h"

#include <cmath>

namespace game {
namespace {

using testing::ChapterTwoStage;

struct Beach {
    Logic169* script = nullptr;
    eng::GameObject* turtle = nullptr;
    eng::Animator* anim = nullptr;
};

Beach beach(ChapterTwoStage& stage) {
    Beach b;
    b.turtle = stage.world.createObject("TurtleSleep");
    b.turtle->transform().setLocalEulerAngles({-90, 0, 0});
    b.anim = b.turtle->addComponent<eng::Animator>();
    b.anim->parameters.push_back({"Flip", false});
    b.script = stage.world.createObject("Level")->addComponent<Logic169>();
    b.script->TurtleSleep = b.turtle;
    return b;
}

// Where the turtle's picture, standing one unit out from its turn, is seen: its
// object's local up axis carried by the turn.
eng::Vec3 pictureOffset(const Beach& b) { return b.turtle->transform().rotation() * eng::Vec3{0, 1, 0}; }

TEST(TurnOver, OnlyThePhoneTurnedOverScreenDownFlipsTheTurtle) {
    struct Case {
        const char* what;
        eng::Quaternion attitude;
        bool flips;
    } const cases[] = {
        {"screen down, turned about its long side", {0, 1, 0, 0}, true},
        {"screen down, turned about its short side", {1, 0, 0, 0}, true},
        {"nearly screen down: z and w at 0.09", {0.7f, 0.7013f, 0.09f, 0.09f}, true},
        {"z at 0.11", {0.7f, 0.7f, 0.11f, 0.05f}, false},
        {"w at 0.11", {0.7f, 0.7f, 0.05f, 0.11f}, false},
        {"upside down on its face: a turn about z", {0, 0, 1, 0}, false},
        {"face up", eng::Quaternion::identity(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Beach b = beach(stage);
        ChapterTwoStage::device().setAttitude(c.attitude);
        stage.seconds(0.9f);
        EXPECT_FALSE(b.anim->GetBool("Flip")) << "nothing is watched in the first second";
        stage.seconds(0.2f);
        EXPECT_EQ(b.anim->GetBool("Flip"), c.flips);
        ChapterTwoStage::device().setAttitude(eng::Quaternion::identity());  // turned back at once
        stage.seconds(0.85f);
        EXPECT_FALSE(stage.congratulated()) << "not before a second has passed";
        stage.seconds(0.2f);
        EXPECT_EQ(stage.congratulated(), c.flips);
        EXPECT_EQ(stage.nextOpen(), c.flips);
        EXPECT_EQ(b.turtle->activeSelf(), !c.flips) << "the sleeping turtle goes once won";
        EXPECT_EQ(stage.health->Health, 5);
    }
}

TEST(TurnOver, TiltingRocksTheTurtleUpToTwentyDegreesEitherWay) {
    struct Case {
        const char* what;
        float rate;  // radians per second about the phone's vertical
        int frames;
        float rot;
    } const cases[] = {
        {"held still", 0, 60, 0},
        {"a slow tilt: 0.3 degrees a frame per radian a second", 0.5f, 40, -6},
        {"the other way", -1, 30, 9},
        {"far: held at -20", 2, 120, -20},
        {"far the other way: held at 20", -2, 120, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Beach b = beach(stage);
        stage.seconds(1.1f);
        ChapterTwoStage::device().setRotationRate({0, c.rate, 0});
        stage.frames(c.frames);
        EXPECT_NEAR(b.script->rot, c.rot, 1e-3f);
        // Lying in the ground's plane and turned about the vertical by rot: the picture
        // standing out from it sways sideways by sin(rot).
        const eng::Vec3 offset = pictureOffset(b);
        EXPECT_NEAR(offset.x, -std::sin(c.rot * 3.14159265f / 180), 1e-3f);
        EXPECT_NEAR(offset.y, 0, 1e-3f);
        EXPECT_FALSE(stage.congratulated()) << "rocking never flips it";
    }
}

TEST(TurnOver, OnceWonTheTurtleNoLongerRocks) {
    ChapterTwoStage stage;
    Beach b = beach(stage);
    stage.seconds(1.1f);
    ChapterTwoStage::device().setRotationRate({0, 1, 0});
    stage.frames(10);
    EXPECT_NEAR(b.script->rot, -3, 1e-3f);
    ChapterTwoStage::device().setAttitude({0, 1, 0, 0});
    stage.seconds(1.1f);
    ASSERT_TRUE(stage.congratulated());
    const float rocked = b.script->rot;
    stage.seconds(1);
    EXPECT_FLOAT_EQ(b.script->rot, rocked);
}

} // namespace
} // namespace game
