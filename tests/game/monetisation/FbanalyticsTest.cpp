/*
 * Checks how the social SDK is started, how activations are reported and how game time stops while
 * the SDK covers the game. Creating the component initialises the SDK the first time, and the
 * activation follows once the SDK is ready, a frame later. The SDK belongs to the run, so a later
 * component finds it ready and reports straight away.
 */
#include "engine/core/Time.h"
#include "engine/services/LocalSocialSdk.h"
#include "game/monetisation/Fbanalytics.h"
#include "tests/game/monetisation/AdWorld.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class SocialStart : public ::testing::Test {
protected:
    eng::LocalSocialSdk& sdk() { return stage.services().localSocialSdk(); }

    AdWorld stage;
};

TEST_F(SocialStart, FirstLaunchInitialisesThenReportsTheActivation) {
    stage.create<Fbanalytics>("Fbanalytics");
    EXPECT_EQ(sdk().activationsThisRun(), 0) << "not before the SDK says it is ready";
    stage.frames(1);
    EXPECT_TRUE(sdk().isInitialized());
    EXPECT_EQ(sdk().activationsThisRun(), 1);
    EXPECT_EQ(stage.logged("sucess"), 1);
}

TEST_F(SocialStart, SecondCreationOnlyReportsTheActivation) {
    stage.create<Fbanalytics>("Fbanalytics");
    stage.frames(1);
    stage.create<Fbanalytics>("Fbanalytics");
    // No frame has passed since the second creation, so this report came during the creation
    // itself.
    EXPECT_EQ(sdk().activationsThisRun(), 2);
    // Further frames would bring out a late duplicate report.
    stage.frames(2);
    EXPECT_EQ(sdk().activationsThisRun(), 2);
    EXPECT_EQ(stage.logged("social sdk: already initialised"), 0);
    EXPECT_EQ(stage.logged("sucess"), 2);
}

TEST_F(SocialStart, FailedInitialisationIsLoggedAndReportsNothing) {
    sdk().setInitialisationFails(true);
    stage.create<Fbanalytics>("Fbanalytics");
    stage.frames(2);
    EXPECT_EQ(sdk().activationsThisRun(), 0);
    EXPECT_EQ(stage.logged("Failed to Initialize the social SDK"), 1);
    EXPECT_EQ(stage.logged("sucess"), 0);
}

TEST_F(SocialStart, GameTimeStandsStillWhileTheSdkCoversTheGame) {
    eng::GameObject* splash = &stage.create<Fbanalytics>("Fbanalytics")->gameObject();
    stage.frames(1);
    // Stopping and resuming time must therefore work without the component that started the SDK.
    stage.world.destroy(splash);  // the first scene is long gone when the SDK covers the game
    stage.frames(1);

    sdk().setGameShown(false);
    stage.frames(1);
    EXPECT_EQ(eng::Time::scale(), 0.f);
    const double covered = eng::Time::time();
    stage.seconds(1);
    EXPECT_EQ(eng::Time::time(), covered);

    sdk().setGameShown(true);
    stage.frames(1);
    EXPECT_EQ(eng::Time::scale(), 1.f);
    stage.seconds(1);
    // A little under the full second, to leave room for frame stepping.
    EXPECT_GT(eng::Time::time(), covered + 0.9);
}

} // namespace
} // namespace game::testing
