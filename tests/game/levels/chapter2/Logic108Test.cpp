/*
 * Checks the level in which the phone's tilt pours a bucket, first through its static functions
 * and then in a running scene. tiltOf turns a gravity reading into degrees and sideOf turns
 * degrees into a pouring side, so a table can test both without a scene. Shelf builds the scene,
 * sets readings on the device and lets time run. The tests then look at which objects are active,
 * at the health and at the win.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic108.h"

namespace game {
namespace {

using testing::DragLevelStage;
using Side = Logic108::Side;

// The angle comes from x and -y and is positive to the right: {0.6, -0.8} gives atan2(0.6, 0.8),
// or 36.9 degrees. In this table tipping begins between 34.8 and 36.9 degrees and ends between 135
// and 150.
TEST(Level108, ThePhonesTiltDecidesWhichWayTheBucketTips) {
    struct Case {
        eng::Vec3 acceleration;
        float tilt;
        Side side;
    };
    const Case cases[] = {
        {{0, -1, 0}, 0, Side::None},              // upright
        {{0, 0, -1}, 0, Side::None},              // flat on the table: no way is down
        {{0, 0, 0}, 0, Side::None},               // no sensor at all
        {{0.34f, -0.94f, 0}, 19.9f, Side::None},  // leans, spills nothing
        {{0.57f, -0.82f, 0}, 34.8f, Side::None},  // just short of tipping
        {{0.6f, -0.8f, 0}, 36.9f, Side::Right},
        {{-0.6f, -0.8f, 0}, -36.9f, Side::Left},
        {{1, 0, 0}, 90, Side::Right},             // lying on its right edge
        {{-0.7f, 0.7f, 0}, -135, Side::Left},     // far over, still to a side
        {{0.5f, 0.87f, 0}, 150, Side::None},      // upside down: it only hangs
        {{0, 1, 0}, 180, Side::None},
    };
    for (const Case& c : cases) {
        const float tilt = Logic108::tiltOf(c.acceleration);
        EXPECT_NEAR(tilt, c.tilt, 0.2f) << c.acceleration.x << ", " << c.acceleration.y;
        EXPECT_EQ(Logic108::sideOf(tilt), c.side) << c.acceleration.x << ", " << c.acceleration.y;
    }
}

struct Shelf {
    Shelf() {
        // Upright before the script exists, so the bucket does not begin the test already tipped.
        DragLevelStage::device().setAcceleration({0, -1, 0});
        logic = stage.script<Logic108>([this](Logic108& l) {
            l.Bucket = bucket = stage.thing("Bucket", {0, 2}, 0);
            l.WaterLeft = waterLeft = stage.thing("WaterLeft", {-1, 0}, 0);
            l.WaterRight = waterRight = stage.thing("WaterRight", {1, 0}, 0);
            l.Rose = rose = stage.thing("Rose", {2, -2}, 0);
            l.Bloom = bloom = stage.thing("Bloom", {2, -2}, 0);
            l.Cat = cat = stage.thing("Cat", {-2, -2}, 0);
            l.WetCat = wetCat = stage.thing("WetCat", {-2, -2}, 0);
            // Bloom is hidden here by hand, while the two waters and the wet cat are left for the
            // script to hide.
            bloom->setActive(false);
        });
    }
    void tilt(eng::Vec3 g, float seconds) {
        DragLevelStage::device().setAcceleration(g);
        stage.seconds(seconds);
    }
    DragLevelStage stage;
    Logic108* logic = nullptr;
    eng::GameObject *bucket = nullptr, *waterLeft = nullptr, *waterRight = nullptr, *rose = nullptr,
                    *bloom = nullptr, *cat = nullptr, *wetCat = nullptr;
};

TEST(Level108, PouredOverTheRoseItBloomsAndTheLevelIsWonTwoSecondsLater) {
    Shelf shelf;
    EXPECT_FALSE(shelf.waterLeft->activeSelf());
    EXPECT_FALSE(shelf.wetCat->activeSelf());
    // A tenth of a second at 53 degrees is too short to pour; the next 0.3 seconds at the same
    // reading bring the lean to 0.4 and the water out.
    shelf.tilt({0.8f, -0.6f, 0}, 0.1f);
    EXPECT_FALSE(shelf.waterRight->activeSelf()) << "a jolt pours nothing";
    shelf.tilt({0.8f, -0.6f, 0}, 0.3f);
    EXPECT_TRUE(shelf.waterRight->activeSelf());
    EXPECT_TRUE(shelf.bloom->activeSelf());
    EXPECT_FALSE(shelf.rose->activeSelf());
    EXPECT_TRUE(shelf.cat->activeSelf());
    // Euler angles are read here as 0 to 360, so a lean of -53.1 may come back as 306.9 and is
    // folded before it is compared.
    const float lean = shelf.bucket->transform().localEulerAngles().z;
    EXPECT_NEAR(lean > 180 ? lean - 360 : lean, -53.1f, 0.2f) << "it leans right, with the phone";
    // The pour happened somewhere in the last 0.3 seconds, so at most 1.8 have passed after this
    // step and at least 2.1 after the next.
    shelf.tilt({0, -1, 0}, 1.5f);
    EXPECT_FALSE(shelf.stage.congratulated());
    shelf.stage.seconds(0.6f);
    EXPECT_TRUE(shelf.stage.congratulated());
    EXPECT_TRUE(shelf.stage.nextOpen());
    EXPECT_EQ(shelf.stage.health->Health, 5);
}

TEST(Level108, PouredOverTheCatItCostsAHeartOnceUntilThePhoneIsLevelAgain) {
    Shelf shelf;
    shelf.tilt({-0.8f, -0.6f, 0}, 0.5f);
    EXPECT_TRUE(shelf.waterLeft->activeSelf());
    EXPECT_TRUE(shelf.wetCat->activeSelf());
    EXPECT_FALSE(shelf.cat->activeSelf());
    EXPECT_EQ(shelf.stage.health->Health, 4);
    EXPECT_TRUE(shelf.stage.overlay());
    shelf.tilt({-0.8f, -0.6f, 0}, 1);
    EXPECT_EQ(shelf.stage.health->Health, 4) << "an empty bucket pours no more";
    // The reading jumps from left to right without an upright one between, so the bucket has had
    // no chance to refill.
    shelf.tilt({0.8f, -0.6f, 0}, 1);
    EXPECT_FALSE(shelf.bloom->activeSelf()) << "nor to the other side before it is full again";
    shelf.tilt({0, -1, 0}, 0.1f);
    EXPECT_FALSE(shelf.waterLeft->activeSelf());
    EXPECT_TRUE(shelf.cat->activeSelf());
    EXPECT_FALSE(shelf.wetCat->activeSelf());
    EXPECT_FALSE(shelf.stage.congratulated());
}

} // namespace
} // namespace game
