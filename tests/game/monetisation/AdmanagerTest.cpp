/*
 * Drives the chapter-2 ad manager through rewarded videos, full screen ads and its rule of one
 * instance, reading results from the log, the stored health and the viewer's count. The rewarded
 * video belongs to the run's services and outlives any one manager, so a manager that goes must
 * not leave a handler behind. Requests are made when the manager starts, after a video closes and
 * when a show finds nothing loaded.
 */
#include "engine/prefs/Preferences.h"
#include "engine/services/HeadlessAdPresenter.h"
#include "game/flow/HealthState.h"
#include "game/monetisation/Admanager.h"
#include "tests/game/monetisation/AdWorld.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The chapter-2 ad manager after its first frame, with or without the run's health.
class ChapterTwoAds : public ::testing::TestWithParam<bool> {
protected:
    // The frame is needed because the manager does its setting up on its first frame, not on
    // creation.
    void startManager() {
        manager = stage.create<Admanager>("Admanager");
        stage.frames(1);
    }
    eng::RewardedVideo& video() { return stage.services().mobileAds().rewardedVideo(); }

    AdWorld stage;
    Admanager* manager = nullptr;
};

TEST_P(ChapterTwoAds, RewardedVideoRefillsHealthAndStoresItAtOnce) {
    const bool withHealth = GetParam();
    HealthState* health = nullptr;
    if (withHealth) {
        health = stage.create<HealthState>("HealthManager");
        // Three losses leave 2 of 5, so the refill has something to restore and the stored value
        // must change.
        for (int i = 0; i < 3; ++i) health->ChangeHealth(-1);
        ASSERT_EQ(eng::Preferences::getInt("Health", -1), 2);
    }
    startManager();
    ASSERT_TRUE(stage.until([&] { return video().isLoaded(); }));
    EXPECT_EQ(stage.logged("Rewarded Video ad loaded successfully"), 1);

    // Stays at -1 if the reward never comes, which fails the check for 5 as well.
    int storedAtReward = -1;
    // Reads the store during the reward callback itself, so a manager that saved only at the close
    // would be caught. It subscribes after the manager has started.
    video().onRewarded.subscribe([&](const eng::AdReward&) { storedAtReward = eng::Preferences::getInt("Health", -1); });
    manager->Rewardad();
    ASSERT_TRUE(stage.until([&] { return stage.logged("Rewarded video has closed") == 1; }));
    EXPECT_EQ(storedAtReward, 5);
    if (withHealth) {
        EXPECT_EQ(health->Health, 5);
    }
    EXPECT_EQ(stage.logged("You have been rewarded with  1 Reward"), 1);
    EXPECT_TRUE(stage.until([&] { return video().isLoaded(); })) << "asked for again after the close";
}

// The generator gives readable test names; GoogleTest wants them unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Health, ChapterTwoAds, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "InChapterTwo" : "WithoutHealthHolder"; });

TEST(ChapterTwoAdsNotLoaded, ShowingWhatHasNotLoadedLogsAndAsksAgain) {
    AdWorld stage;
    // Set before the manager exists, so that its very first requests fail.
    stage.network().setForcedFailure(true);
    Admanager* manager = stage.create<Admanager>("Admanager");
    stage.seconds(0.2f);
    EXPECT_EQ(stage.logged("Failed to load rewarded video ad : Internal error (loads are set to fail)"), 1);
    // Lifted before the two show calls, so that the new requests they make can succeed.
    stage.network().setForcedFailure(false);

    manager->ShowFullScreenAd();
    manager->Rewardad();
    EXPECT_EQ(stage.logged("Full screen ad not loaded"), 1);
    EXPECT_EQ(stage.logged("ad not loaded"), 1);
    EXPECT_EQ(stage.viewer().adsShown(), 0);

    stage.seconds(0.2f);
    EXPECT_EQ(stage.logged("Rewarded Video ad loaded successfully"), 1);
    // This can show an ad only because the earlier failed call asked for one again.
    manager->ShowFullScreenAd();
    EXPECT_EQ(stage.viewer().adsShown(), 1);
    EXPECT_EQ(stage.logged("Full screen ad not loaded"), 1);
}

TEST(ChapterTwoAdsSingleInstance, ASecondManagerGoesAndTheNextSceneOneRewardsOnce) {
    AdWorld stage;
    Admanager* first = stage.create<Admanager>("Admanager");
    // Keeps the object rather than the component, since the copy removes itself and a pointer to
    // it would dangle.
    eng::GameObject* second = &stage.create<Admanager>("Admanager (copy)")->gameObject();
    stage.frames(1);
    EXPECT_EQ(Admanager::instance(), first);
    EXPECT_EQ(second->getComponent<Admanager>(), nullptr) << "the copy removed itself, not its object";

    stage.world.destroy(&first->gameObject());  // its scene is left
    stage.frames(1);
    EXPECT_EQ(Admanager::instance(), nullptr);
    Admanager* next = stage.create<Admanager>("Admanager");
    stage.frames(1);
    EXPECT_EQ(Admanager::instance(), next);
    eng::RewardedVideo& video = stage.services().mobileAds().rewardedVideo();
    ASSERT_TRUE(stage.until([&] { return video.isLoaded(); }));
    next->Rewardad();
    // Waits for at least one line and leaves the exact count to the checks below, where a handler
    // left over from the first manager would show up as a second line.
    ASSERT_TRUE(stage.until([&] { return stage.logged("Rewarded video has closed") > 0; }));
    EXPECT_EQ(stage.logged("Rewarded video has closed"), 1);
    EXPECT_EQ(stage.logged("You have been rewarded with  1 Reward"), 1);
}

} // namespace
} // namespace game::testing
