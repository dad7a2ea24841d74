/*
 * Runs the ad object through its launch interstitial, its rewarded ad and its background music,
 * stepping time by hand with a headless viewer in place of a person. Launch and music tests use a
 * bare world, while the chapter-one reward tests use a full play scene in which the refilled
 * hearts and hints also have to reach the screen. The reward tests show the loaded ad, let it
 * close, and then check the delayed refills and the fresh ad that replaces it. Instance, isShown
 * and the stored counts are static, so one object's work is visible to the next one created in the
 * same run.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/services/HeadlessAdPresenter.h"
#include "game/economy/HeartsSystem.h"
#include "game/economy/HintSystem.h"
#include "game/monetisation/AdLaunchScript.h"
#include "tests/game/core/ChapterOneScene.h"
#include "tests/game/monetisation/AdWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace game::testing {
namespace {

using Viewer = eng::HeadlessAdPresenter::Viewer;

// --- the launch interstitial ---

struct LaunchCase {
    const char* what;
    double loadDelay;   // how long the interstitial takes to load
    float menuAfter;    // when the main menu's first frame sets isShown
    bool shown;
};
// GoogleTest prints a parameter through this operator, so a failing case is reported by its
// description.
std::ostream& operator<<(std::ostream& out, const LaunchCase& c) { return out << c.what; }

class LaunchInterstitial : public ::testing::TestWithParam<LaunchCase> {};

// In the first case the ad loads at 0.5 seconds, a second before the menu comes up at 1.5, and is
// shown. In the second the menu is up at 0.5 and the ad loads only at 1.5, so it stays loaded and
// unshown.
TEST_P(LaunchInterstitial, ShowsOnlyWhenItLoadsBeforeTheMainMenu) {
    const LaunchCase& c = GetParam();
    AdWorld stage;
    stage.network().setLoadDelay(c.loadDelay);
    AdLaunchScript* ads = stage.create<AdLaunchScript>("AdLaunchScript");
    stage.seconds(c.menuAfter);
    // The bare world has no main menu, so the test sets the flag that its first frame would set.
    AdLaunchScript::isShown = true;
    // Long enough for the late case to finish loading: 0.5 + 2 seconds is past its 1.5 second
    // delay.
    stage.seconds(2);

    // An ad that has been shown need not count as loaded any more, so the shown case asks only
    // that the object exists.
    EXPECT_TRUE(ads->interstitial && (ads->interstitial->isLoaded() || c.shown)) << "it did load";
    EXPECT_EQ(stage.viewer().adsShown(), c.shown ? 1 : 0);
    EXPECT_EQ(ads->launchcounter, c.shown ? 1 : 0);
    EXPECT_EQ(stage.logged("Ad Closed"), c.shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, LaunchInterstitial,
                         ::testing::Values(LaunchCase{"loaded while the splash is up", 0.5, 1.5f, true},
                                           LaunchCase{"loaded after the menu came up", 1.5, 0.5f, false}));

TEST(LaunchInterstitialOnce, TheFirstSceneEnteredAgainShowsNoSecondOne) {
    AdWorld stage;
    AdLaunchScript* ads = stage.create<AdLaunchScript>("AdLaunchScript");
    ASSERT_TRUE(stage.until([&] { return stage.viewer().adsShown() == 1; }));
    stage.seconds(0.5f);

    stage.create<AdLaunchScript>("AdLaunchScript");  // the splash loaded again later in the run
    // With the flag still false, the menu cannot be what holds a second interstitial back in the
    // checks below.
    EXPECT_FALSE(AdLaunchScript::isShown);
    stage.frames(1);
    EXPECT_EQ(AdLaunchScript::Instance.get(), ads);
    EXPECT_EQ(stage.world.findObjectsOfType<AdLaunchScript>().size(), 1u) << "the second copy is gone";

    // Loads another ad on the surviving object, so that the count of one is not merely due to
    // having nothing to show.
    ads->RequestInterstitial();
    stage.seconds(1);
    EXPECT_TRUE(ads->interstitial->isLoaded()) << "loaded, but this object has had its launch ad";
    EXPECT_EQ(stage.viewer().adsShown(), 1);
    EXPECT_EQ(ads->launchcounter, 1);
}

// --- the chapter-1 reward ---

// The play scene with the last heart just lost (the hearts' video button up) and no hint
// left (the hint-ad panel open), a rewarded ad loaded on the run's ad object.
class ChapterOneReward : public ::testing::Test {
protected:
    // The counts are stored before the scene starts. HeartReduce then takes the hearts from 1 to
    // 0, and OnShowHint with 0 hints opens the panel.
    ChapterOneReward() {
        scene.services().localAdNetwork().setRewardedSeconds(1);
        scene.makeRewardedVideoReady();
        HintSystem::setHintsLeft(0);
        HeartsSystem::setHeartsLeft(1);
        scene.start(0);
        scene.hearts->HeartReduce();
        scene.manager->OnShowHint();
    }

    // Shows the rewarded ad and steps to the end of the frame in which it closed.
    void watch(Viewer viewer, double closeAfter = 0) {
        ASSERT_TRUE(scene.shown(scene.hearts->ShowAdButton));
        ASSERT_TRUE(scene.shown(scene.hud->hintAdPanel));
        scene.services().headlessAdPresenter()->setViewer(viewer, closeAfter);
        // Holding a share keeps this ad alive after the ad object has swapped in a fresh one, so
        // the two can be compared later.
        shownAd = AdLaunchScript::Instance->rewardedAd;
        shownAd->onClosed.subscribe([this] { closed = true; });
        ASSERT_TRUE(shownAd->show());
        // Stops at the frame of the close, so the waits in the tests count from there. The cap of
        // 300 frames ends the loop if the ad never closes.
        for (int i = 0; i < 300 && !closed; ++i) scene.frames(1);
        ASSERT_TRUE(closed);
    }

    ChapterOneScene scene;
    // Declared after the scene, so it is released before the scene is torn down.
    std::shared_ptr<eng::RewardedAd> shownAd;
    bool closed = false;
};

TEST_F(ChapterOneReward, EarnedRewardFillsHintsAndHeartsThenClosesBothOffers) {
    watch(Viewer::WatchesToEnd);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
    scene.seconds(0.15f);
    EXPECT_EQ(HintSystem::HintsLeft(), 0) << "the hints follow 0.2 seconds after the reward";
    scene.seconds(0.1f);
    EXPECT_EQ(HintSystem::HintsLeft(), 3);
    EXPECT_EQ(scene.hints->hintsText->text, "3");
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);

    scene.seconds(0.15f);
    EXPECT_TRUE(scene.shown(scene.hud->hintAdPanel)) << "0.4 seconds after the reward";
    scene.seconds(0.2f);
    EXPECT_FALSE(scene.shown(scene.hud->hintAdPanel));
    EXPECT_FALSE(scene.shown(scene.hearts->ShowAdButton));
    EXPECT_FALSE(scene.hearts->refill);
    EXPECT_TRUE(AdLaunchScript::Instance->rewardedAdLoaded());
    EXPECT_NE(AdLaunchScript::Instance->rewardedAd, shownAd) << "a fresh ad for the next offer";
}

TEST_F(ChapterOneReward, VideoClosedEarlyFillsOnlyTheHeartsHalfASecondLater) {
    // The ad lasts one second, so closing it after 0.3 comes before the reward is earned.
    watch(Viewer::ClosesAfter, 0.3);
    scene.seconds(0.4f);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 0);
    EXPECT_TRUE(scene.shown(scene.hearts->ShowAdButton));
    // Now 0.6 seconds after the close; at 0.4 the hearts were still 0.
    scene.seconds(0.2f);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
    EXPECT_FALSE(scene.shown(scene.hearts->ShowAdButton));

    // Well past the time an earned reward needs to fill the hints and close the panel, so neither
    // is merely late.
    scene.seconds(1);
    EXPECT_EQ(HintSystem::HintsLeft(), 0);
    EXPECT_TRUE(scene.shown(scene.hud->hintAdPanel));
    EXPECT_TRUE(AdLaunchScript::Instance->rewardedAdLoaded());
}

// --- the same reward where the chapter-1 systems do not exist (menus, chapter 2) ---

struct BareRewardCase {
    const char* what;
    Viewer viewer;
    double closeAfter;
    // Hints differ between the cases, 3 when the reward is earned and 0 when it is not. Hearts
    // have no column because both cases end with 5.
    int hintsAfter;
};
std::ostream& operator<<(std::ostream& out, const BareRewardCase& c) { return out << c.what; }

class RewardWithoutPlayScene : public ::testing::TestWithParam<BareRewardCase> {};

TEST_P(RewardWithoutPlayScene, StoresTheFilledValuesAndRequestsAFreshAd) {
    const BareRewardCase& c = GetParam();
    AdWorld stage;
    HintSystem::setHintsLeft(0);
    HeartsSystem::setHeartsLeft(2);
    AdLaunchScript* ads = stage.create<AdLaunchScript>("AdLaunchScript");
    ASSERT_TRUE(stage.until([&] { return ads->rewardedAdLoaded(); }));
    stage.seconds(0.2f);  // the launch interstitial has come and gone
    // Set only now, so that the launch interstitial ran with the default viewer and the early
    // close applies to the rewarded ad alone.
    stage.viewer().setViewer(c.viewer, c.closeAfter);
    std::shared_ptr<eng::RewardedAd> shown = ads->rewardedAd;
    ASSERT_TRUE(shown->show());
    // Covers the one-second ad, the delayed refills after it and the loading of the next ad.
    stage.seconds(2);

    EXPECT_EQ(HintSystem::HintsLeft(), c.hintsAfter);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
    EXPECT_TRUE(ads->rewardedAdLoaded());
    EXPECT_NE(ads->rewardedAd, shown);
    EXPECT_EQ(stage.logged("HandleRewardedAdOpening"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, RewardWithoutPlayScene,
                         ::testing::Values(BareRewardCase{"watched to the end", Viewer::WatchesToEnd, 0, 3},
                                           BareRewardCase{"closed before the reward", Viewer::ClosesAfter, 0.3, 0}));

// --- the background music ---

TEST(BackgroundMusic, PlayUnmutesAndStartsTheSceneSetSource) {
    AdWorld stage;
    eng::AudioSource* music = nullptr;
    // The source is attached and assigned while the object is still inactive, so BgMusic is
    // already set when the script wakes. Play-on-awake is off, which leaves PlayMusic as the call
    // that starts it.
    AdLaunchScript* ads = stage.create<AdLaunchScript>("AdLaunchScript", [&](AdLaunchScript& a) {
        music = a.gameObject().addComponent<eng::AudioSource>();
        music->setClip("music");
        music->setLoop(true);
        music->setPlayOnAwake(false);
        a.BgMusic = music;
    });
    ads->MuteMusic(true);
    EXPECT_TRUE(music->mute());
    EXPECT_FALSE(music->isPlaying());

    ads->PlayMusic();
    EXPECT_FALSE(music->mute());
    EXPECT_TRUE(music->isPlaying());
    ads->MuteMusic(true);
    stage.seconds(1);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(music->isPlaying()) << "muted, not stopped";
}

} // namespace
} // namespace game::testing
