#include "game/monetisation/AdScript.h"
#include "tests/game/monetisation/AdWorld.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The play scene's ad object with a level-clear interstitial that takes a second to load.
class LevelClearInterstitial : public ::testing::Test {
protected:
    LevelClearInterstitial() {
        stage.network().setLoadDelay(1);
        AdScript::isGameOver = true;  // left over from an earlier scene
        stage.create<AdScript>("AdScript");
    }

    AdWorld stage;
};

TEST_F(LevelClearInterstitial, TwoWinsWhileItLoadsShowOneWhenItHasLoaded) {
    EXPECT_FALSE(AdScript::isGameOver) << "a fresh play scene owes no interstitial";
    AdScript::isGameOver = true;
    stage.seconds(0.5f);
    AdScript::isGameOver = true;
    EXPECT_EQ(stage.viewer().adsShown(), 0);
    EXPECT_TRUE(AdScript::isGameOver) << "still due while loading";

    stage.seconds(0.6f);
    EXPECT_EQ(stage.viewer().adsShown(), 1);
    EXPECT_FALSE(AdScript::isGameOver);
    stage.seconds(2);
    EXPECT_EQ(stage.viewer().adsShown(), 1) << "the next one is loaded for the next win only";

    AdScript::isGameOver = true;
    stage.frames(1);
    EXPECT_EQ(stage.viewer().adsShown(), 1) << "the win stays in sight a second first";
    stage.seconds(1.05f);
    EXPECT_EQ(stage.viewer().adsShown(), 2);
}

// The ad network's frequency cap: no interstitial in the first minute of the run, then
// at most one every two minutes; a due one waits until the cap lets one load.
TEST(LevelClearInterstitialCap, TheNetworksCapHoldsInterstitialsBack) {
    eng::Settings settings = AdWorld::settings();
    settings.localAdInterstitialFirstAfterSeconds = 60;
    settings.localAdInterstitialGapSeconds = 120;
    AdWorld stage(settings);
    stage.network().setLoadDelay(1);
    AdScript* ads = stage.create<AdScript>("AdScript");
    AdScript::isGameOver = true;  // a win at once
    stage.seconds(10);
    EXPECT_EQ(stage.viewer().adsShown(), 0) << "the first minute has none";

    stage.seconds(55);
    ads->RequestInterstitial();  // the next level asks again
    stage.seconds(1.5f);
    EXPECT_EQ(stage.viewer().adsShown(), 1);

    AdScript::isGameOver = true;
    stage.seconds(60);
    EXPECT_EQ(stage.viewer().adsShown(), 1) << "two minutes between two";
    ads->RequestInterstitial();
    stage.seconds(65);
    ads->RequestInterstitial();
    stage.seconds(1.5f);
    EXPECT_EQ(stage.viewer().adsShown(), 2);
}

TEST_F(LevelClearInterstitial, RestartBeforeItLoadsCancelsIt) {
    AdScript::isGameOver = true;
    stage.seconds(0.5f);
    AdScript::isGameOver = false;
    stage.seconds(2);
    EXPECT_EQ(stage.viewer().adsShown(), 0);
}

TEST_F(LevelClearInterstitial, ShowInterstitialShowsALoadedOneAndAsksForTheNext) {
    AdScript* ads = stage.world.findObjectOfType<AdScript>();
    stage.seconds(1.1f);
    ads->ShowInterstitial();
    EXPECT_EQ(stage.viewer().adsShown(), 1);
    ads->ShowInterstitial();
    EXPECT_EQ(stage.viewer().adsShown(), 1) << "the next one is still loading";
    stage.seconds(1.1f);
    ads->ShowInterstitial();
    EXPECT_EQ(stage.viewer().adsShown(), 2);
}

} // namespace
} // namespace game::testing
