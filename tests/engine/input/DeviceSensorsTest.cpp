/*
 * Follows sensor values from the simulated device to what Input reports: gravity and orientation,
 * shaking, the gyroscope, screen rotation and typed text. The tests set the device up, step a
 * frame and then read Input, since a frame is what carries the device's state over. Input's
 * switches are shared between tests, so tests that turn them on turn them off again.
 */
#include "InputTestSupport.h"
#include "VectorExpectations.h"

#include "engine/input/DevicePose.h"
#include "engine/prefs/CapturedLog.h"

#include <cmath>
#include <vector>

namespace input_test {
namespace {

using eng::DeviceOrientation;
using eng::Input;
using eng::Vec3;

TEST(DevicePoseTest, EachOrientationReadsItsGravityAndIsRecognisedFromIt) {
    struct Case {
        DeviceOrientation orientation;
        Vec3 gravity;
    };
    const std::vector<Case> cases = {
        {DeviceOrientation::Portrait, {0, -1, 0}},      {DeviceOrientation::PortraitUpsideDown, {0, 1, 0}},
        {DeviceOrientation::LandscapeLeft, {-1, 0, 0}}, {DeviceOrientation::LandscapeRight, {1, 0, 0}},
        {DeviceOrientation::FaceUp, {0, 0, -1}},        {DeviceOrientation::FaceDown, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::deviceOrientationName(c.orientation));
        Vec3 g = eng::DevicePose::gravity(eng::DevicePose::of(c.orientation));
        expectNear(g, c.gravity);
        // The way back is checked too: the gravity worked out from a pose must lead to the same
        // orientation.
        EXPECT_EQ(eng::DevicePose::classify(g), c.orientation);
    }
    // This direction lies halfway between Portrait and LandscapeRight, 45 degrees from each, so
    // neither is chosen.
    EXPECT_EQ(eng::DevicePose::classify(Vec3{0.7f, -0.7f, 0}), DeviceOrientation::Unknown);
}

TEST(DevicePoseTest, TurnedOverIsAHalfTurnAboutAnAxisInTheScreenPlane) {
    eng::Quaternion down = eng::DevicePose::of(DeviceOrientation::FaceDown);
    // In a unit quaternion w is the cosine of half the angle, so a half turn has w near 0; z near
    // 0 puts the axis in the screen plane. The limit of 0.15 leaves about 17 degrees of room in
    // the angle.
    EXPECT_LT(std::fabs(down.z), 0.15f);
    EXPECT_LT(std::fabs(down.w), 0.15f);
    eng::Quaternion upright = eng::DevicePose::of(DeviceOrientation::Portrait);
    EXPECT_GT(std::fabs(upright.w), 0.15f);
}

TEST_F(InputFixture, DeviceAtRestIsUprightInPortrait) {
    frame();
    expectNear(Input::acceleration(), {0, -1, 0});
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(Input::screenOrientation(), eng::ScreenOrientation::Portrait);
}

TEST_F(InputFixture, ShakeIsAJoltOfAFewFramesThatAShakeDetectorSees) {
    frame();
    // Starting from the resting value keeps the average from having to catch up with gravity,
    // which would itself look like a shake.
    Vec3 filtered = Input::acceleration();  // the detector's slow average
    int shakeFrames = 0, strongFrames = 0;
    device.shake();
    // The five extra frames show that the jolt ends: a longer one would push both counts above
    // kShakeFrames.
    for (int i = 0; i < eng::InputDevice::kShakeFrames + 5; ++i) {
        frame();
        Vec3 a = Input::acceleration();
        // The average moves only 1/60 of the way each frame, so it stays close to gravity during
        // the jolt and the difference is mostly the jolt itself.
        filtered += (a - filtered) * (1.f / 60.f);
        Vec3 d = a - filtered;
        // The squared length is compared, so 4 stands for a difference of 2.
        if (Vec3::dot(d, d) >= 4.f) ++shakeFrames;
        if (a.length() > 3.5f) ++strongFrames;
    }
    EXPECT_EQ(shakeFrames, eng::InputDevice::kShakeFrames);
    EXPECT_EQ(strongFrames, eng::InputDevice::kShakeFrames);
    expectNear(Input::acceleration(), {0, -1, 0});
}

TEST_F(InputFixture, GyroscopeReportsNothingUntilSwitchedOn) {
    eng::Quaternion attitude = eng::Quaternion::angleAxis(40, {0, 1, 0});
    device.setAttitude(attitude);
    device.setRotationRate({0, 2, 0});
    Input::gyro().setEnabled(false);
    frame();
    EXPECT_EQ(Input::gyro().attitude(), eng::Quaternion::identity());
    EXPECT_EQ(Input::gyro().rotationRate(), Vec3{});
    Input::gyro().setEnabled(true);
    // No frame is stepped after switching on: the values set earlier are there at once.
    eng::Quaternion seen = Input::gyro().attitude();
    EXPECT_NEAR(seen.x, attitude.x, kEps);
    EXPECT_NEAR(seen.y, attitude.y, kEps);
    EXPECT_NEAR(seen.z, attitude.z, kEps);
    EXPECT_NEAR(seen.w, attitude.w, kEps);
    EXPECT_EQ(Input::gyro().rotationRate(), (Vec3{0, 2, 0}));
    Input::gyro().setEnabled(false);
}

TEST_F(InputFixture, ScreenTurnsOnlyToTheLandscapeSidesItMay) {
    struct Case {
        bool left, right;
        DeviceOrientation device;
        eng::ScreenOrientation screen;
    };
    using S = eng::ScreenOrientation;
    const std::vector<Case> cases = {
        {false, false, DeviceOrientation::LandscapeLeft, S::Portrait},
        {true, false, DeviceOrientation::LandscapeLeft, S::LandscapeLeft},
        {true, false, DeviceOrientation::LandscapeRight, S::Portrait},
        {true, true, DeviceOrientation::LandscapeRight, S::LandscapeRight},
        {true, true, DeviceOrientation::FaceUp, S::Portrait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::deviceOrientationName(c.device));
        // Each case starts upright because a device lying flat keeps the picture it had. Without
        // this the FaceUp case would still show LandscapeRight from the case before it.
        device.turnTo(DeviceOrientation::Portrait);
        frame();
        Input::setAutorotateToLandscapeLeft(c.left);
        Input::setAutorotateToLandscapeRight(c.right);
        device.turnTo(c.device);
        frame();
        EXPECT_EQ(Input::deviceOrientation(), c.device);
        EXPECT_EQ(Input::screenOrientation(), c.screen);
    }
    // Lying flat keeps the landscape picture; forbidding that side turns it back.
    device.turnTo(DeviceOrientation::LandscapeLeft);
    frame();
    device.turnTo(DeviceOrientation::FaceUp);
    frame();
    EXPECT_EQ(Input::screenOrientation(), S::LandscapeLeft);
    Input::setAutorotateToLandscapeLeft(false);
    frame();
    EXPECT_EQ(Input::screenOrientation(), S::Portrait);
    // The left side is already off, so this leaves both landscape sides forbidden for the tests
    // that follow.
    Input::setAutorotateToLandscapeRight(false);
}

TEST_F(InputFixture, TypedTextLastsOneFrame) {
    device.typeText("h\xC3\xA9");
    device.pressBackspace();
    frame();
    // Both bytes of the UTF-8 character come through, and the backspace stays behind them in the
    // order of typing.
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9\b");
    frame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputFixture, BadInputIsReportedAndChangesNothing) {
    prefs_test::CapturedLog log;
    // Four bad inputs follow: a position that is not a number, an infinite acceleration, an
    // all-zero quaternion, which describes no rotation, and finger number 99.
    device.press({NAN, 3});
    device.setAcceleration({INFINITY, 0, 0});
    device.setAttitude({0, 0, 0, 0});
    device.fingerDown(99, {1, 1});
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    expectNear(Input::acceleration(), {0, -1, 0});
    // Each bad call logs one error. They are counted before the request for touch 3 below, which
    // logs another and returns a canceled touch.
    EXPECT_EQ(log.errors().size(), 4u);
    eng::Touch missing = Input::touch(3);
    EXPECT_EQ(missing.phase, eng::TouchPhase::Canceled);
    EXPECT_TRUE(log.hasErrorMentioning("Input::touch(3)"));
}

} // namespace
} // namespace input_test
