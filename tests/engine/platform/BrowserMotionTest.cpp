#include "engine/input/DevicePose.h"
#include "engine/input/InputDevice.h"
#include "engine/platform/web/BrowserMotion.h"
#include "engine/input/VectorExpectations.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace platform_test {
namespace {

using eng::BrowserMotion;
using eng::DeviceOrientation;
using eng::DevicePose;
using eng::Quaternion;
using eng::Vec3;

using input_test::expectNear;

// A phone held still: the browser's angles of each pose, and the reaction to gravity
// its accelerometer reports there (m/s^2, the way browsers give it).
struct Pose {
    const char* name;
    double alpha, beta, gamma;
    Vec3 reaction;
    DeviceOrientation orientation;
};

const std::vector<Pose>& poses() {
    static const std::vector<Pose> all = {
        {"flat on a table", 0, 0, 0, {0, 0, 9.80665f}, DeviceOrientation::FaceUp},
        {"upright", 0, 90, 0, {0, 9.80665f, 0}, DeviceOrientation::Portrait},
        {"upright, facing west", 270, 90, 0, {0, 9.80665f, 0}, DeviceOrientation::Portrait},
        {"upside down", 0, -90, 0, {0, -9.80665f, 0}, DeviceOrientation::PortraitUpsideDown},
        {"right edge down", 0, 0, 90, {-9.80665f, 0, 0}, DeviceOrientation::LandscapeRight},
        {"left edge down", 0, 0, -90, {9.80665f, 0, 0}, DeviceOrientation::LandscapeLeft},
        {"screen to the floor", 0, 180, 0, {0, 0, -9.80665f}, DeviceOrientation::FaceDown},
    };
    return all;
}

TEST(BrowserMotionTest, EachPoseReadsAsTheSameGravityAttitudeAndOrientation) {
    for (const Pose& p : poses()) {
        SCOPED_TRACE(p.name);
        Vec3 gravity = BrowserMotion::gravityFromReaction(p.reaction);
        EXPECT_EQ(DevicePose::classify(gravity), p.orientation);
        // The pose the angles describe pulls the way the accelerometer says.
        expectNear(DevicePose::gravity(BrowserMotion::attitude(p.alpha, p.beta, p.gamma)), gravity);
    }
    // Upright is exactly the engine's portrait pose.
    Quaternion upright = BrowserMotion::attitude(0, 90, 0);
    EXPECT_NEAR(Quaternion::angle(upright, DevicePose::of(DeviceOrientation::Portrait)), 0.f, 0.01f);
}

TEST(BrowserMotionTest, RotationRatesTurnIntoRadiansAboutTheDevicesOwnAxes) {
    struct Case {
        double alpha, beta, gamma;
        Vec3 radians;
    };
    const std::vector<Case> cases = {
        {90, 0, 0, {0, 0, 1.5707963f}},   // alpha is about z, out of the screen
        {0, 180, 0, {3.1415927f, 0, 0}},  // beta about x, to the right edge
        {0, 0, -45, {0, -0.7853982f, 0}}, // gamma about y, to the top edge
        {0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alpha << " " << c.beta << " " << c.gamma);
        expectNear(BrowserMotion::rotationRate(c.alpha, c.beta, c.gamma), c.radians);
    }
}

TEST(BrowserMotionTest, ReadingsReachTheDeviceAndEmptyEventsLeaveItAsItWas) {
    eng::InputDevice device;
    device.turnTo(DeviceOrientation::Portrait);
    BrowserMotion motion;
    EXPECT_FALSE(motion.anyReading());

    // What a browser without the sensors sends: every field empty, or no number.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    motion.motion(Vec3{}, std::nullopt);
    motion.motion(Vec3{nan, nan, nan}, Vec3{nan, 0, 0});
    motion.orientation(0, 0, 0);
    motion.orientation(nan, 90, 0);
    EXPECT_FALSE(motion.anyReading());
    motion.applyTo(device);
    expectNear(device.acceleration(), {0, -1, 0});
    EXPECT_EQ(device.orientation(), DeviceOrientation::Portrait);

    // Left edge down and turning about the long axis.
    motion.motion(Vec3{9.80665f, 0, 0}, BrowserMotion::rotationRate(0, 0, -30));
    motion.orientation(10, 0, -90);
    motion.applyTo(device);
    expectNear(device.acceleration(), {-1, 0, 0});
    EXPECT_EQ(device.orientation(), DeviceOrientation::LandscapeLeft);
    expectNear(device.rotationRate(), {0, -0.5235988f, 0});
    expectNear(DevicePose::gravity(device.attitude()), {-1, 0, 0});

    // A motion event without the rate keeps the last one; a pull on an edge between two
    // orientations keeps the orientation.
    motion.motion(Vec3{6.93f, 6.93f, 0}, std::nullopt);
    motion.applyTo(device);
    EXPECT_EQ(device.orientation(), DeviceOrientation::LandscapeLeft);
    expectNear(device.rotationRate(), {0, -0.5235988f, 0});
}

} // namespace
} // namespace platform_test
