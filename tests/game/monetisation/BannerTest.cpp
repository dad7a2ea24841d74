/*
 * Holds two banners with different owners to the same rules: one is made per run, it is hidden
 * when its load ends, and a failed one is not requested again. Each parameter supplies a way to
 * create the owner and a way to reach its static banner, so the test bodies need not know which
 * they run on. Leaving and re-entering the scene destroys the owner while the banner stays.
 */
#include "engine/services/BannerView.h"
#include "game/monetisation/AdScript.h"
#include "game/monetisation/Admanager.h"
#include "tests/game/monetisation/AdWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace game::testing {
namespace {

// The two run-long banners: the play scene's (made when AdScript is created) and the
// chapter-2 one (made on Admanager's first frame).
struct BannerOwner {
    const char* what;
    void (*create)(AdWorld&);
    // Returns the static slot itself, so a test sees a replacement if the owner were to make a new
    // banner.
    std::shared_ptr<eng::BannerView>& (*banner)();
};
std::ostream& operator<<(std::ostream& out, const BannerOwner& c) { return out << c.what; }

class RunLongBanner : public ::testing::TestWithParam<BannerOwner> {
protected:
    // The owner's scene is left (its object goes) and loaded again.
    void enterAgain() {
        // Walks a copy of the roots, because destroying objects may change the world's own list.
        for (eng::GameObject* root : std::vector<eng::GameObject*>(stage.world.roots())) stage.world.destroy(root);
        stage.frames(1);
        GetParam().create(stage);
        // Gives a wrongly repeated request time to finish and be noticed.
        stage.seconds(1);
    }

    AdWorld stage;
};

TEST_P(RunLongBanner, IsMadeOnceAtTheBottomAndHiddenWhenLoaded) {
    stage.network().setLoadDelay(0.5);
    GetParam().create(stage);
    stage.frames(1);
    // A shared copy, kept to check after re-entry that the slot still holds the same banner.
    std::shared_ptr<eng::BannerView> banner = GetParam().banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->unitId(), "test-banner");
    EXPECT_EQ(banner->size(), eng::AdSize::SmartBanner);
    EXPECT_EQ(banner->position(), eng::AdPosition::Bottom);

    banner->show();  // a scene asks for it before it has loaded
    // The load ends at 0.5 seconds and hides the banner, which overrides the earlier show().
    stage.seconds(1);
    EXPECT_TRUE(banner->isLoaded());
    EXPECT_FALSE(banner->isOnScreen());
    banner->show();
    EXPECT_TRUE(banner->isOnScreen());

    enterAgain();
    EXPECT_EQ(GetParam().banner(), banner);
    EXPECT_EQ(stage.services().mobileAds().banners().size(), 1u);
    EXPECT_TRUE(banner->isOnScreen()) << "only shown and hidden after its first load";
}

TEST_P(RunLongBanner, AFailedBannerIsNotAskedForAgainInTheRun) {
    stage.network().setForcedFailure(true);
    GetParam().create(stage);
    stage.seconds(0.5f);
    EXPECT_TRUE(stage.loggedStartingWith("banner_failed_to_load Internal error"));
    std::shared_ptr<eng::BannerView> banner = GetParam().banner();

    // Loads would succeed from here on, so a banner that is neither loaded nor loading was not
    // asked for again.
    stage.network().setForcedFailure(false);
    enterAgain();
    EXPECT_EQ(GetParam().banner(), banner);
    EXPECT_FALSE(banner->isLoaded());
    EXPECT_FALSE(banner->isLoading());
}

INSTANTIATE_TEST_SUITE_P(
    Owners, RunLongBanner,
    ::testing::Values(
        BannerOwner{"play scene banner", [](AdWorld& s) { s.create<AdScript>("AdScript"); },
                    []() -> std::shared_ptr<eng::BannerView>& { return AdScript::bannerAd1; }},
        BannerOwner{"chapter-2 banner", [](AdWorld& s) { s.create<Admanager>("Admanager"); },
                    []() -> std::shared_ptr<eng::BannerView>& { return Admanager::bannerView; }}));

} // namespace
} // namespace game::testing
