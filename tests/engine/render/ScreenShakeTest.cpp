/*
 * Checks the shake's offset and lifetime at chosen times passed in as seconds, so no test has to
 * wait for a clock.
 */
#include "engine/render/ScreenShake.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

TEST(ScreenShake, JoltsWhileItLastsAndFadesToNothing) {
    ScreenShake shake;
    EXPECT_FALSE(shake.active(0));
    shake.start(10.0, 0.4f);
    EXPECT_TRUE(shake.active(10.2));
    float largest = 0;
    // Samples every 5 ms, since a single moment could fall where the jolt crosses zero.
    for (double t = 10.0; t < 10.4; t += 0.005) largest = std::max(largest, std::fabs(shake.offset(t).x));
    EXPECT_GT(largest, ScreenShake::kAmplitude * 0.5f);
    EXPECT_LE(largest, ScreenShake::kAmplitude);
    // Near the end the jolts are small, and after it nothing moves.
    EXPECT_LT(std::fabs(shake.offset(10.39).x), ScreenShake::kAmplitude * 0.1f);
    EXPECT_FALSE(shake.active(10.41));
    EXPECT_EQ(shake.offset(10.41), Vec2{});
}

// The second start moves the end from 0.4 to 0.7, so 0.6 is still active and 0.71 is not.
TEST(ScreenShake, ANewVibrationDuringAShakeKeepsItGoing) {
    ScreenShake shake;
    shake.start(0.0, 0.4f);
    shake.start(0.3, 0.4f);
    EXPECT_TRUE(shake.active(0.6));
    EXPECT_FALSE(shake.active(0.71));
}

} // namespace
} // namespace eng
