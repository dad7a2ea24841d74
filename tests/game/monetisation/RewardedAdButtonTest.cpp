/*
 * Presses a watch button and checks which of two video sources plays and whether the button's own
 * reward runs. The video service comes first and its reward sets the label; the launch ad object's
 * rewarded ad is used only when the service has nothing, and leaves the label alone. Each test
 * loads the sources it wants, chooses how the viewer behaves, presses, and lets more time pass
 * than an ad lasts.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/HeadlessAdPresenter.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/monetisation/AdLaunchScript.h"
#include "game/monetisation/RewardedAdButton.h"
#include "tests/game/support/ServicedRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

namespace game {
namespace {

using Viewer = eng::HeadlessAdPresenter::Viewer;

// A watch button whose reward writes a label, with either, both or neither of the two
// video sources holding a video.
class WatchButton : public ::testing::Test {
protected:
    WatchButton() : run_(settings()) {
        eng::GameObject* panel = world.createObject("Panel", nullptr, true);
        // The panel stays inactive until the button and its reward are wired, so the script wakes
        // with its fields set.
        panel->setActive(false);
        button = world.createObject("Watch", &panel->transform(), true)->addComponent<eng::Button>();
        reward = world.createObject("Reward", &panel->transform(), true)->addComponent<eng::Text>();
        auto* watch = button->gameObject().addComponent<RewardedAdButton>();
        watch->WatchVideoButton = button;
        // The reward is bound by component and method name, and its effect is the text
        // \"rewarded\" in the label.
        watch->RewadFunction.add(&reward->gameObject(), "Text", "SetText", std::string("rewarded"));
        panel->setActive(true);
    }
    ~WatchButton() override {
        // Objects go while the run's services still exist. The static Instance would outlast the
        // world, so it is cleared for the next test.
        world.clear();
        AdLaunchScript::Instance = nullptr;
    }

    void seconds(double s) { run_.seconds(static_cast<float>(s)); }
    void serviceHasAVideo() {
        run_.services().videoAds().initialize("test-game", false);
        seconds(0.1);
        ASSERT_TRUE(run_.services().videoAds().isReady());
    }
    void launchAdHasAVideo() {
        world.createObject("AdLaunch")->addComponent<AdLaunchScript>();
        seconds(0.1);
        ASSERT_TRUE(AdLaunchScript::Instance->rewardedAdLoaded());
    }
    eng::HeadlessAdPresenter& viewer() { return *run_.services().headlessAdPresenter(); }

private:
    testing::ServicedRun run_;

protected:
    // Must come after run_, because members are initialised in order of declaration and this one
    // refers into it.
    eng::World& world = run_.world;
    eng::Button* button = nullptr;
    eng::Text* reward = nullptr;

private:
    // Loads have no delay, so the 0.1 second waits in the helpers are enough. Rewarded ads last 2
    // seconds, so a close at 0.5 is a skip and a wait of 3 sees an ad through.
    static eng::Settings settings() {
        eng::Settings s;
        s.rewardedUnitId = "test-rewarded";
        s.localAdLoadDelaySeconds = 0;
        s.localAdRewardedSeconds = 2;
        s.localAdPresenter = "headless";
        s.analyticsEnabled = false;
        return s;
    }

};

TEST_F(WatchButton, ServiceVideoWatchedToTheEndRewardsOnceSkippedOrFailedNever) {
    serviceHasAVideo();
    viewer().setViewer(Viewer::WatchesToEnd);
    button->Press();
    seconds(3);
    EXPECT_EQ(reward->text, "rewarded");
    EXPECT_EQ(viewer().adsShown(), 1);

    // Emptied so that a reward from the second video could not be mistaken for the first one's.
    reward->text = "";
    seconds(0.1);  // the next video loads
    viewer().setViewer(Viewer::ClosesAfter, 0.5);
    button->Press();
    seconds(3);
    EXPECT_EQ(reward->text, "") << "skipped";
    EXPECT_EQ(viewer().adsShown(), 2);
}

TEST_F(WatchButton, OnlyTheLaunchAdReadyShowsItWithoutTheServiceReward) {
    launchAdHasAVideo();
    viewer().setViewer(Viewer::WatchesToEnd);
    button->Press();
    EXPECT_FALSE(AdLaunchScript::Instance->rewardedAdLoaded()) << "shown, so no longer waiting to be shown";
    seconds(3);
    EXPECT_EQ(viewer().adsShown(), 1);
    EXPECT_EQ(reward->text, "") << "the launch ad's reward is the ad object's, not this button's";
}

TEST_F(WatchButton, BothReadyPlaysTheServiceVideoAndNeitherReadyDoesNothing) {
    // With neither source loaded yet, the press must do nothing.
    button->Press();
    seconds(1);
    EXPECT_EQ(viewer().adsShown(), 0);

    launchAdHasAVideo();
    serviceHasAVideo();
    viewer().setViewer(Viewer::WatchesToEnd);
    button->Press();
    seconds(3);
    EXPECT_EQ(reward->text, "rewarded");
    // Still loaded, so the single press used up the service's video alone.
    EXPECT_TRUE(AdLaunchScript::Instance->rewardedAdLoaded()) << "the launch ad is kept for later";
}

} // namespace
} // namespace game
