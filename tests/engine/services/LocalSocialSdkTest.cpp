/*
 * Exercises the local social SDK with a database file in a temporary folder: initialisation,
 * activation counts and the callback about the game being shown or hidden. Callbacks arrive
 * through the main-thread queue, so the tests drain it before checking results.
 */
#include "ServiceTestSupport.h"

#include "engine/services/LocalSocialSdk.h"

using namespace eng;
using namespace eng::test;

namespace {

class LocalSocialSdkTest : public MainThreadQueueTest {
protected:
    TempFolder folder;
    // Built from folder, which therefore has to be declared first.
    std::filesystem::path file = folder / "social.sqlite";
};

TEST_F(LocalSocialSdkTest, InitCompleteComesThroughTheQueueWithTheSdkInitialised) {
    LocalSocialSdk sdk(file);
    bool initialisedInCallback = false;
    sdk.initialize([&] { initialisedInCallback = sdk.isInitialized(); }, nullptr);
    EXPECT_FALSE(sdk.isInitialized());
    drainMainThreadQueue();
    EXPECT_TRUE(initialisedInCallback);
}

TEST_F(LocalSocialSdkTest, ActivationsAreCountedAndKeptAcrossRuns) {
    // Each pass is a new SDK object on the same file: the count of the run starts again at 1,
    // while the stored one goes from 1 to 2.
    for (int run = 0; run < 2; ++run) {
        LocalSocialSdk sdk(file);
        sdk.initialize([&] { sdk.activateApp(); }, nullptr);
        drainMainThreadQueue();
        EXPECT_EQ(sdk.activationsThisRun(), 1);
        EXPECT_EQ(sdk.storedActivations(), run + 1);
    }
}

TEST_F(LocalSocialSdkTest, ActivationBeforeInitialisationIsNotCounted) {
    CapturedLog log;
    LocalSocialSdk sdk(file);
    sdk.activateApp();
    EXPECT_EQ(sdk.activationsThisRun(), 0);
    EXPECT_EQ(sdk.storedActivations(), 0);
    EXPECT_EQ(log.countContaining(LogLevel::Warning, "before initialisation"), 1);
}

TEST_F(LocalSocialSdkTest, FailedInitialisationStillCallsBackAndCanBeRetried) {
    CapturedLog log;
    LocalSocialSdk sdk(file);
    sdk.setInitialisationFails(true);
    int callbacks = 0;
    sdk.initialize([&] { ++callbacks; }, nullptr);
    drainMainThreadQueue();
    // The callback only says that the attempt has ended; isInitialized() tells whether it worked.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(sdk.isInitialized());
    EXPECT_EQ(log.countContaining(LogLevel::Error, "initialisation failed"), 1);

    sdk.setInitialisationFails(false);
    sdk.initialize([&] { ++callbacks; }, nullptr);
    drainMainThreadQueue();
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(sdk.isInitialized());
}

TEST_F(LocalSocialSdkTest, HideGameCallbackHearsWhetherTheGameIsShown) {
    LocalSocialSdk sdk(file);
    std::vector<bool> heard;
    sdk.initialize(nullptr, [&](bool shown) { heard.push_back(shown); });
    drainMainThreadQueue();
    sdk.setGameShown(false);
    sdk.setGameShown(true);
    // Nothing is heard until the queue runs, and then both changes arrive in order.
    EXPECT_TRUE(heard.empty());
    drainMainThreadQueue();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

} // namespace
