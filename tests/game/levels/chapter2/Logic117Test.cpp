/*
 * Checks the level in which leaning the phone pours a glass over a wilted flower or spills it on
 * the other side. The fixture builds the scene, and lean sets a gravity reading for a given angle
 * and lets time run. Right is positive and pours, left is negative and spills. Pouring adds up
 * until the flower blooms and the win follows, while a spill empties the glass for a heart until
 * it is upright again.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic117.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using testing::DragLevelStage;

// The gravity a phone feels leaned that many degrees, its right side down for positive.
eng::Vec3 leanedBy(float degrees) {
    // 0 degrees gives {0, -1, 0}, the upright phone, and 30 degrees gives about {0.5, -0.87, 0}.
    const float r = degrees * 3.14159265f / 180.f;
    return {std::sin(r), -std::cos(r), 0};
}

class Level117 : public ::testing::Test {
protected:
    void SetUp() override {
        glass = stage.thing("Glass", {-1, 1}, 0);
        water = stage.thing("Water", {-1, 1}, 0);
        stream = stage.thing("Stream", {0, 0}, 0);
        spill = stage.thing("Spill", {-2, 0}, 0);
        puddle = stage.thing("Puddle", {-2, -3}, 0);
        wilted = stage.thing("Wilted", {1, -2}, 0);
        bloom = stage.thing("Bloom", {1, -2}, 0);
        stage.script<Logic117>([&](Logic117& l) {
            l.Glass = glass;
            l.Water = water;
            l.Stream = stream;
            l.Spill = spill;
            l.Puddle = puddle;
            l.Wilted = wilted;
            l.Bloom = bloom;
        });
    }
    // The reading stays on the device afterwards, so a second call with the same angle continues
    // the lean.
    void lean(float degrees, float seconds) {
        DragLevelStage::device().setAcceleration(leanedBy(degrees));
        stage.seconds(seconds);
    }
    bool bloomed() const { return bloom->activeSelf() && !wilted->activeSelf(); }

    DragLevelStage stage;
    eng::GameObject *glass, *water, *stream, *spill, *puddle, *wilted, *bloom;
};

TEST_F(Level117, TheGlassLeansWithThePhoneAndOnlyAFarLeanPoursOrSpills) {
    struct Case {
        float degrees;
        bool pours, spills;
    };
    const Case cases[] = {{0, false, false}, {30, false, false}, {44, false, false}, {50, true, false},
                          {-30, false, false}, {-50, false, true}, {160, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        DragLevelStage::device().setAcceleration(leanedBy(c.degrees));
        // Two frames are enough to show the stream, but too few for the pours in this loop to add
        // up to a bloom.
        stage.frames(2);
        // The glass turns against the sign of the lean and its angle is read as 0 to 360: 30
        // becomes 330, -30 becomes 390 and then 30, and 0 becomes 360 and then 0. A lean of 160 is
        // cut to kMaxLean first.
        EXPECT_NEAR(glass->transform().localEulerAngles().z,
                    std::fmod(360 - std::clamp(c.degrees, -Logic117::kMaxLean, Logic117::kMaxLean), 360.f), 0.05f);
        EXPECT_EQ(stream->activeSelf(), c.pours);
        EXPECT_EQ(spill->activeSelf(), c.spills);
        lean(0, 0.1f);
        EXPECT_TRUE(water->activeSelf()) << "upright, the glass is full";
    }
    EXPECT_FALSE(bloomed()) << "no lean lasted long enough";
}

TEST_F(Level117, PouringForASecondMakesTheFlowerBloomAndWinsASecondLater) {
    lean(60, 0.5f);
    lean(0, 1);
    EXPECT_FALSE(bloomed()) << "half a second is not enough";
    // With the earlier half second this makes 0.95, just short of enough, and the next 0.1 brings
    // it to 1.05. The upright second between them takes nothing away.
    lean(60, 0.45f);
    EXPECT_FALSE(bloomed());
    lean(60, 0.1f);
    EXPECT_TRUE(bloomed()) << "the pours add up";
    EXPECT_FALSE(water->activeSelf());
    EXPECT_TRUE(stage.winsAfter(1));
    lean(-60, 1);
    EXPECT_FALSE(puddle->activeSelf()) << "an empty glass spills nothing";
}

TEST_F(Level117, ASpillCostsOneHeartAndTheGlassIsFullOnceUprightAgain) {
    lean(-60, 1);
    EXPECT_TRUE(puddle->activeSelf());
    EXPECT_FALSE(water->activeSelf());
    EXPECT_EQ(stage.health->Health, 4);
    // Longer than a bloom needs, so the empty glass is the reason that nothing happens. Going from
    // left to right without a pause upright does not fill it.
    lean(60, 1.5f);
    EXPECT_FALSE(bloomed()) << "nothing left to pour";
    lean(-60, 1);
    EXPECT_EQ(stage.health->Health, 4) << "one spill, one heart";
    lean(0, 0.1f);
    EXPECT_TRUE(water->activeSelf());
    EXPECT_TRUE(puddle->activeSelf()) << "the puddle stays";
    lean(60, 1.1f);
    EXPECT_TRUE(bloomed());
}

TEST_F(Level117, APhoneLyingFlatLeansNoWay) {
    // From x and y alone this would be a lean of 135 degrees, since atan2(0.05, -0.05) says so.
    // With nearly all the gravity in z it has to count as none.
    DragLevelStage::device().setAcceleration({0.05f, 0.05f, -1});
    stage.frames(1);
    EXPECT_EQ(Logic117::lean(), 0);
}

} // namespace
} // namespace game
