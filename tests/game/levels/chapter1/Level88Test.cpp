/*
 * Checks a level that shows a text while the phone's screen faces the ground, judged from the
 * device's attitude. Each pose is tried on the static turnedOver and then on the running level,
 * which starts in portrait, is given the pose and is turned back. Frames must pass after a change
 * of pose before the text is read.
 */
#include "game/levels/chapter1/Level88.h"

#include "engine/input/DevicePose.h"
#include "engine/input/Input.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

using eng::DeviceOrientation;
using eng::DevicePose;
using eng::Quaternion;

// Tipped by `degrees` about the device's own x axis (top edge towards or away from you).
Quaternion tipped(Quaternion pose, float degrees) { return pose * Quaternion::angleAxis(degrees, {1, 0, 0}); }

struct PoseCase {
    const char* name;
    Quaternion attitude;
    bool over;
};

// The tipped face-down cases put the limit between 30 and 50 degrees away from flat. Portrait
// tipped forwards by 80 is only 10 short of face down, so it counts. Turning the phone within its
// own plane changes nothing, and neither does the quaternion's length, which is 2 in the last
// case.
const PoseCase kPoseCases[] = {
    {"Portrait", DevicePose::of(DeviceOrientation::Portrait), false},
    {"UpsideDown", DevicePose::of(DeviceOrientation::PortraitUpsideDown), false},
    {"LandscapeLeft", DevicePose::of(DeviceOrientation::LandscapeLeft), false},
    {"LandscapeRight", DevicePose::of(DeviceOrientation::LandscapeRight), false},
    {"FlatFaceUp", DevicePose::of(DeviceOrientation::FaceUp), false},
    // What the desktop's turn-over key and the face-down pose set: over the long side.
    {"FaceDownOverTheLongSide", DevicePose::of(DeviceOrientation::FaceDown), true},
    {"FaceDownOverTheTopEdge", Quaternion::angleAxis(180, {1, 0, 0}), true},
    {"FaceDownAndTurnedFlat", Quaternion::angleAxis(180, {0, 1, 0}) * Quaternion::angleAxis(70, {0, 0, 1}), true},
    {"FaceDownTippedThirtyDegrees", tipped(DevicePose::of(DeviceOrientation::FaceDown), 30), true},
    {"FaceDownTippedFiftyDegrees", tipped(DevicePose::of(DeviceOrientation::FaceDown), 50), false},
    {"PortraitLeanedFarBack", tipped(DevicePose::of(DeviceOrientation::Portrait), -60), false},
    {"PortraitTippedOverForwards", tipped(DevicePose::of(DeviceOrientation::Portrait), 80), true},
    {"NotNormalisedFaceDown", Quaternion{0, 2, 0, 0}, true},
};

class PhoneTurnedOver : public LevelStage<Level88>, public ::testing::WithParamInterface<PoseCase> {
protected:
    PhoneTurnedOver() {
        txt = element("Text", {0, 0});
        txt->setActive(false);
        level->txt = txt;
    }
    // Input is static and outlives the fixture, so the gyroscope switched on here would otherwise
    // still be on in the next test.
    ~PhoneTurnedOver() override { eng::Input::reset(); }

    eng::GameObject* txt = nullptr;
};

TEST_P(PhoneTurnedOver, ShowsTheTextExactlyWhileTheScreenFacesTheGround) {
    const PoseCase& c = GetParam();
    EXPECT_EQ(Level88::turnedOver(c.attitude), c.over);
    device().turnTo(DeviceOrientation::Portrait);
    play();
    EXPECT_TRUE(eng::Input::gyro().enabled()) << "switched on by the level";
    scene.frames(2);
    EXPECT_FALSE(txt->activeSelf()) << "held upright at the start";
    // Going from portrait to the pose and back shows that the text follows the phone both ways and
    // does not stay on once shown.
    device().setAttitude(c.attitude);
    scene.frames(2);
    EXPECT_EQ(txt->activeSelf(), c.over);
    device().turnTo(DeviceOrientation::Portrait);
    scene.frames(2);
    EXPECT_FALSE(txt->activeSelf()) << "turned back";
}

INSTANTIATE_TEST_SUITE_P(Level88, PhoneTurnedOver, ::testing::ValuesIn(kPoseCases),
                         [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

TEST_F(PhoneTurnedOver, RecordsTheAttitudeAtTheStartWithTheGyroscopeAlreadyOn) {
    // The pose is set before play(), because the level takes its start attitude as it begins.
    device().turnTo(DeviceOrientation::LandscapeLeft);
    scene.frames(1);
    play();
    const Quaternion start = level->startAttitude();
    const Quaternion expected = DevicePose::of(DeviceOrientation::LandscapeLeft);
    // Comparing the parts also fixes the sign: a quaternion and its negative are the same
    // rotation, but only one of them passes here.
    EXPECT_NEAR(start.x, expected.x, 1e-5f);
    EXPECT_NEAR(start.y, expected.y, 1e-5f);
    EXPECT_NEAR(start.z, expected.z, 1e-5f);
    EXPECT_NEAR(start.w, expected.w, 1e-5f);
}

} // namespace
} // namespace game::testing
