// Level 162: two fingers pinch the bus smaller until it is small enough to drive on.
#include "ChapterTwoStage.h"

#include "engine/anim/Animator.h"
#include "game/levels/chapter2/Logic162.h"

namespace game {
namespace {

using testing::ChapterTwoStage;

// How much one frame of pinching or spreading changes the scale in each axis.
constexpr float kStep = 0.5f;

struct Bus {
    Logic162* script = nullptr;
    eng::GameObject* bus = nullptr;
    eng::Animator* anim = nullptr;
    // Reads x alone, which is enough because the bus is set up with the same scale in each axis.
    float scale() const { return bus->transform().localScale().x; }
};

Bus bus(ChapterTwoStage& stage, float scale) {
    Bus b;
    b.script = stage.world.createObject("Level")->addComponent<Logic162>();
    b.bus = stage.world.createObject("Bus");
    b.bus->transform().setLocalScale(eng::Vec3::one() * scale);
    b.anim = b.bus->addComponent<eng::Animator>();
    // The parameter has to be on the animator under this exact name, because the tests read it
    // back to see whether the bus has driven off.
    b.anim->parameters.push_back({"New Animation", false});
    b.script->Bus = b.bus;
    b.script->anim = b.anim;
    b.script->BusScaleSpeed = kStep;
    stage.frames(1);
    return b;
}

// 110 in each axis is a scale vector of 190.5; below 178 means below 102.77 each.
TEST(ShrinkTheBus, EachFrameOfPinchingIsOneStepUntilTheBusIsSmallEnough) {
    // Only the direction of the fingers matters. Ten frames give 110 - 10 x 0.5 = 105 whether they
    // close by 400 pixels or by 10. In the last row 30 frames would lead to 95, but the fifteenth
    // reaches 102.5, a vector of 177.5, and the bus shrinks no further.
    struct Case {
        const char* what;
        float from, to;
        int steps;
        float scale;
        bool passed;
    } const cases[] = {
        {"pinched ten frames", 600, 200, 10, 105, false},
        {"spread ten frames", 200, 600, 10, 115, false},
        {"the step is per frame, not per pixel", 600, 590, 10, 105, false},
        {"fingers held still", 400, 400, 10, 110, false},
        {"pinched until small enough, then on", 800, 100, 30, 102.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Bus b = bus(stage, 110);
        stage.twoFingers(c.from, c.to, c.steps);
        EXPECT_NEAR(b.scale(), c.scale, 0.001f);
        EXPECT_EQ(b.script->passed, c.passed);
        EXPECT_EQ(b.anim->GetBool("New Animation"), c.passed);
    }
}

TEST(ShrinkTheBus, OneFingerDoesNothing) {
    ChapterTwoStage stage;
    Bus b = bus(stage, 110);
    auto& device = ChapterTwoStage::device();
    device.press({300, 900});
    for (int i = 0; i < 20; ++i) {
        // The finger travels 380 pixels in all, so it is the missing second finger, not a lack of
        // movement, that keeps the scale at 110.
        device.moveTo({300 + 20.f * i, 900});
        stage.frames(1);
    }
    device.release();
    stage.frames(1);
    EXPECT_NEAR(b.scale(), 110, 0.0001f);
}

TEST(ShrinkTheBus, TheWinComesSevenSecondsAfterTheBusFirstFitsAndPinchingThenChangesNothing) {
    ChapterTwoStage stage;
    Bus b = bus(stage, 103.5f);
    // 103.0 is still a vector of 178.4 and too large; 102.5 gives 177.5 and fits, so the delay
    // starts with the second step.
    stage.twoFingers(600, 200, 2);  // 103.0, then 102.5: small enough
    ASSERT_TRUE(b.script->passed);
    EXPECT_NEAR(b.scale(), 102.5f, 0.001f);
    stage.twoFingers(800, 100, 30);
    EXPECT_NEAR(b.scale(), 102.5f, 0.001f) << "the bus keeps its size once it fits";
    // The 30 frames of pinching above already used half a second of the delay, hence the 0.6 taken
    // off, with another 0.1 as margin. The check falls shortly before the win, and 0.3 seconds
    // later it must be there.
    stage.seconds(Logic162::kWinDelay - 0.6f - 0.1f);
    EXPECT_FALSE(stage.congratulated());
    stage.seconds(0.3f);
    EXPECT_TRUE(stage.congratulated());
    EXPECT_TRUE(stage.nextOpen());
    EXPECT_EQ(stage.health->Health, 5);
}

TEST(ShrinkTheBus, ABusThatStartsSmallEnoughWinsSevenSecondsAfterTheLevelOpens) {
    ChapterTwoStage stage;
    // A scale of 100 is a vector of 173.2, already below 178, so the delay runs from the opening
    // without a pinch.
    bus(stage, 100);
    stage.seconds(Logic162::kWinDelay - 0.1f);
    EXPECT_FALSE(stage.congratulated());
    stage.seconds(0.2f);
    EXPECT_TRUE(stage.congratulated());
}

} // namespace
} // namespace game
