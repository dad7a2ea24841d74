/*
 * Drives one Services object by hand, without a world or an application. Each frame updates the
 * services and then drains the main-thread queue, so callbacks posted during the update run in
 * that same frame. The tests follow ads from load to reward or close, swap the presenter, and
 * check where files are written, which language texts come in and how an unconfigured translation
 * answers.
 */
#include "ServiceTestSupport.h"

#include "engine/core/UserPaths.h"
#include "engine/services/LocalisationTable.h"
#include "engine/services/Services.h"

using namespace eng;
using namespace eng::test;

namespace {

class ServicesTest : public MainThreadQueueTest {
protected:
    static Settings settings() {
        Settings s = Settings::load(UserPaths::contentDir() / "settings.json", {});
        // 0.5 s is 30 frames, so the 40 frames the tests run for a load leave ten to spare.
        s.localAdLoadDelaySeconds = 0.5;
        s.localAdInterstitialFirstAfterSeconds = 0;  // every interstitial may show
        s.localAdInterstitialGapSeconds = 0;
        s.localAdRewardedSeconds = 2.0;
        return s;
    }
    void runFrames(int frames, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            services.update(dt);
            drainMainThreadQueue();
        }
    }

    TempFolder folder;
    // Built from folder's path, so it must stay declared after folder.
    Services services{settings(), folder.path(), UserPaths::contentDir()};
};

TEST_F(ServicesTest, OneUpdateAFrameDrivesLoadsCountdownsAndRetries) {
    auto ad = services.mobileAds().createRewardedAd(services.settings().rewardedUnitId);
    int rewards = 0;
    ad->onUserEarnedReward.subscribe([&](const AdReward&) { ++rewards; });
    ad->load(AdRequest::Builder().build());
    services.videoAds().initialize(services.settings().videoAdsGameId, false);
    runFrames(40);
    ASSERT_TRUE(ad->isLoaded());
    ASSERT_TRUE(services.videoAds().isReady());

    ad->show();
    // 119 frames are 1.98 s, just short of the 2 s that earn the reward; two more bring it to 2.02
    // s.
    runFrames(119);
    EXPECT_EQ(services.headlessAdPresenter()->kindOnScreen(), AdFormat::Rewarded);
    EXPECT_EQ(rewards, 0);
    runFrames(2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(ServicesTest, OverlayCannotBeSwappedWhileAnAdIsOnScreen) {
    // This viewer keeps the ad up until closeNow, so the refusal below does not depend on timing.
    services.headlessAdPresenter()->setViewer(HeadlessAdPresenter::Viewer::NeverCloses);
    auto ad = services.mobileAds().createInterstitial(services.settings().interstitialUnitId);
    ad->load(AdRequest::Builder().build());
    runFrames(40);
    ad->show();
    // After the refusal the old presenter is still in place, which is why closeNow can be called
    // on it next.
    EXPECT_FALSE(services.setAdPresenter(std::make_unique<HeadlessAdPresenter>()));
    services.headlessAdPresenter()->closeNow();
    EXPECT_TRUE(
        services.setAdPresenter(std::make_unique<HeadlessAdPresenter>(HeadlessAdPresenter::Viewer::WatchesInstantly)));

    bool closed = false;
    auto next = services.mobileAds().createInterstitial(services.settings().interstitialUnitId);
    next->onClosed.subscribe([&] { closed = true; });
    next->load(AdRequest::Builder().build());
    runFrames(40);
    next->show();
    // The new presenter closes the ad at once, so delivering the queued event is enough and no
    // further time has to pass.
    drainMainThreadQueue();
    EXPECT_TRUE(closed);
}

TEST_F(ServicesTest, FilesOfTheRunLiveInTheDataFolderAndTextsComeFromTheTable) {
    services.analytics().logEvent("Level 1 Started", {{"Level Started", 1}});
    // activateApp is called from the initialisation callback, so the queue must be drained before
    // the social file is looked for.
    services.localSocialSdk().initialize([&] { services.socialSdk().activateApp(); }, nullptr);
    drainMainThreadQueue();
    EXPECT_TRUE(std::filesystem::exists(folder / "analytics.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(folder / "social.sqlite"));

    LocalisationTable shipped;
    ASSERT_TRUE(shipped.load(UserPaths::contentDir() / "localisation" / "strings.csv"));
    // If the two languages shared this text, the lookups below could not tell which one was used.
    ASSERT_NE(*shipped.text("LevelH1", "en"), *shipped.text("LevelH1", "ja"));
    services.systemLanguage().set(Language::Korean);  // not one of the game's: English
    EXPECT_EQ(services.localisation().lookup("LevelH1"), *shipped.text("LevelH1", "en"));
    services.systemLanguage().set(Language::Japanese);
    EXPECT_EQ(services.localisation().lookup("LevelH1"), *shipped.text("LevelH1", "ja"));
}

TEST_F(ServicesTest, ShippedSettingsLeaveTranslationOffAndSayWhy) {
    CapturedLog log;
    // An expectation inside a callback passes unnoticed if the callback never runs, so its arrival
    // is checked as well.
    bool arrived = false;
    services.translation().translateFree(std::nullopt, "es", "Hello", [&](std::optional<std::string> text) {
        arrived = true;
        EXPECT_FALSE(text.has_value());
    });
    drainMainThreadQueue();
    EXPECT_TRUE(arrived);
    EXPECT_EQ(log.countContaining(LogLevel::Error, "translation.endpoint"), 1);
}

} // namespace
