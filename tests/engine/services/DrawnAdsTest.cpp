// The drawn ads inside a set-up headless application: the overlay and the banner strip
// are real canvases, driven through the simulated device, the input system and the UI
// event system, with the services advanced by the frame loop on unscaled time.
#include "ServiceTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UserPaths.h"
#include "engine/core/World.h"
#include "engine/input/InputDevice.h"
#include "engine/services/DrawnAdPresenter.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>

using namespace eng;
using namespace eng::test;

namespace {

// The rate at which runSeconds turns seconds into frames. The expected countdown texts depend on a
// frame advancing the services by one sixtieth of a second.
constexpr int kFramesPerSecond = 60;

// Corners 0 and 2 are diagonally opposite, so their mean is the centre. Corners (0, 0) and (1080,
// 100) give (540, 50).
Vec2 centreOf(const Graphic& graphic) {
    auto corners = graphic.screenCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

class DrawnAdsTest : public ::testing::Test {
protected:
    // The simulated device is shared by the whole process, so each test starts it from a clean
    // state. The profile goes into the options before setUp, which keeps the run in its own
    // temporary folder. A failed ASSERT here makes GoogleTest skip the test body, so tests may use
    // system and presenter without checking them.
    void SetUp() override {
        InputDevice::simulated().reset();
        LaunchOptions options;
        options.headless = true;
        options.profile = profile.path();
        ASSERT_TRUE(app.setUp(options));
        system = app.system<ServicesSystem>();
        ASSERT_NE(system, nullptr);
        presenter = dynamic_cast<DrawnAdPresenter*>(&system->services().adPresenter());
        ASSERT_NE(presenter, nullptr) << "a headless run with a renderer draws its ads";
        system->services().localAdNetwork().setInterstitialCap(0, 0);  // every interstitial may show
        app.frame();
    }
    // GoogleTest calls this even after a failed SetUp, and before the fixture's members are
    // destroyed. It resets the state that would otherwise outlive the fixture and reach the next
    // test.
    void TearDown() override {
        InputDevice::simulated().reset();
        UserPaths::clearProfileDir();
    }

    Services& services() { return system->services(); }
    // Rounding stops a product that falls just under a whole number from losing a frame; 2.5
    // seconds make 150 frames.
    void runSeconds(double seconds) { app.runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }
    // One frame runs with the pointer down and another with it up, so press and release are seen
    // as separate steps.
    void tap(Vec2 point) {
        InputDevice::simulated().press(point);
        app.frame();
        InputDevice::simulated().release();
        app.frame();
    }
    // The ASSERT only leaves this helper, so the calling test goes on after a missing button and
    // fails at its own checks.
    void tapClose() {
        ASSERT_NE(presenter->closeButton(), nullptr);
        auto* disc = presenter->closeButton()->gameObject().getComponent<Image>();
        tap(centreOf(*disc));
    }
    // The overlay pointer may be null, which counts as not on screen.
    bool overlayOnScreen() const { return presenter->overlay() && presenter->overlay()->activeInHierarchy(); }

    // A rewarded ad loaded and put on screen, counting its rewards and closes.
    struct ShownAd {
        std::shared_ptr<RewardedAd> ad;
        int rewards = 0;
        int closes = 0;
    };
    // The counters live on the heap because both callbacks hold a raw pointer to them, and
    // returning the unique_ptr does not move the object. The caller must keep the result for as
    // long as the ad may still reward or close. Loading takes the configured delay, and the extra
    // 0.1 seconds, six frames, puts show() clearly past it. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    std::unique_ptr<ShownAd> showRewarded() {
        auto shown = std::make_unique<ShownAd>();
        shown->ad = services().mobileAds().createRewardedAd(services().settings().rewardedUnitId);
        shown->ad->onUserEarnedReward.subscribe([s = shown.get()](const AdReward&) { ++s->rewards; });
        shown->ad->onClosed.subscribe([s = shown.get()] { ++s->closes; });
        shown->ad->load(AdRequest::Builder().build());
        runSeconds(services().settings().localAdLoadDelaySeconds + 0.1);
        EXPECT_TRUE(shown->ad->show());
        app.frame();
        return shown;
    }

    // Members are destroyed in reverse order, so the folder declared before the application
    // outlives it.
    TempFolder profile;
    Application app{AppConfig{"drawn-ads-test", "Drawn Ads Test", {}}};
    // Borrowed pointers into the application, valid only while app lives.
    ServicesSystem* system = nullptr;
    DrawnAdPresenter* presenter = nullptr;
};

struct RewardedCase {
    const char* name;
    std::optional<double> closeAfterSeconds; // nothing: the player waits
    int rewards;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const RewardedCase& c, std::ostream* out) { *out << c.name; }

class DrawnRewardedTest : public DrawnAdsTest, public ::testing::WithParamInterface<RewardedCase> {};

// The game stops its clock while the ad is up: the countdown runs on unscaled time.
TEST_P(DrawnRewardedTest, RewardOnlyWhenTheCountdownFinished) {
    app.world().clock().scale = 0;
    const double countdown = services().settings().localAdRewardedSeconds;
    auto shown = showRewarded();
    ASSERT_TRUE(overlayOnScreen());
    EXPECT_EQ(presenter->countdownText(), "Reward in " + std::to_string(static_cast<int>(countdown)));

    if (GetParam().closeAfterSeconds) {
        runSeconds(*GetParam().closeAfterSeconds);
        tapClose();
    } else {
        // Without a tap the ad closes itself, but only after the countdown and then the time for
        // which the earned message stays up.
        runSeconds(countdown + DrawnAdPresenter::kRewardEarnedSeconds + 0.1);
    }
    app.frame();

    EXPECT_FALSE(overlayOnScreen());
    EXPECT_FALSE(presenter->isShowing());
    EXPECT_EQ(shown->rewards, GetParam().rewards);
    // The close is reported exactly once, with or without a reward and whether the player or the
    // ad itself ended it.
    EXPECT_EQ(shown->closes, 1);
}

// The cases fit a countdown of five seconds. Closing after 0 or 2.5 seconds forfeits the reward.
// At 5.2 seconds, 312 frames, the countdown is over but the overlay must still be up for its
// button to be tapped.
INSTANTIATE_TEST_SUITE_P(Viewers, DrawnRewardedTest,
                         ::testing::Values(RewardedCase{"closedAtOnce", 0.0, 0}, RewardedCase{"closedMidway", 2.5, 0},
                                           RewardedCase{"closedAfterTheEnd", 5.2, 1},
                                           RewardedCase{"waitedForIt", std::nullopt, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The waits add up from the moment the ad is shown: after 1 second about four remain, after 3
// about two, and 5.1 is just past the end, while the earned message is still displayed.
TEST_F(DrawnAdsTest, CountdownTicksDownThenTellsTheRewardIsEarned) {
    auto shown = showRewarded();
    runSeconds(1.0);
    EXPECT_EQ(presenter->countdownText(), "Reward in 4");
    runSeconds(2.0);
    EXPECT_EQ(presenter->countdownText(), "Reward in 2");
    runSeconds(2.1);
    EXPECT_EQ(presenter->countdownText(), "Reward earned");
    EXPECT_TRUE(overlayOnScreen());
    EXPECT_EQ(shown->rewards, 0) << "the reward reaches the game when the ad closes";
}

// The backdrop takes the touch; a button of the game under it hears nothing.
TEST_F(DrawnAdsTest, OverlayBlocksThePointerToTheGameBelowUntilClosed) {
    World& world = app.world();
    GameObject* canvas = world.createObject("GameCanvas", nullptr, true);
    canvas->addComponent<Canvas>();
    GameObject* buttonObject = world.createObject("Play", &canvas->transform(), true);
    static_cast<RectTransform&>(buttonObject->transform()).sizeDelta = {400, 200};
    buttonObject->addComponent<Image>();
    int clicks = 0;
    buttonObject->addComponent<Button>()->addListener([&] { ++clicks; });
    // The centre of the 1080 by 1920 screen. The same point is tapped under the overlay and again
    // after it closes; the second tap's click proves that the first was blocked and did not simply
    // miss the button.
    const Vec2 middle = {540, 960};

    auto ad = services().mobileAds().createInterstitial(services().settings().interstitialUnitId);
    ad->load(AdRequest::Builder().build());
    runSeconds(services().settings().localAdLoadDelaySeconds + 0.1);
    ASSERT_TRUE(ad->show());
    app.frame();
    tap(middle);
    EXPECT_EQ(clicks, 0);

    // Long enough for a rewarded ad to have closed itself.
    runSeconds(10);
    EXPECT_TRUE(overlayOnScreen()) << "an interstitial waits for its close button";
    tapClose();
    app.frame();
    EXPECT_FALSE(overlayOnScreen());
    tap(middle);
    EXPECT_EQ(clicks, 1);
}

// Two seconds after the load the countdown is still running. At 6.2 seconds in total both it and
// the earned message are over, so the ad must have closed itself and paid, which needs the overlay
// and its timer to survive the scene change.
TEST_F(DrawnAdsTest, OverlayStaysThroughASceneLoadAndKeepsCounting) {
    auto shown = showRewarded();
    ASSERT_TRUE(app.world().loadScene("Demo"));
    runSeconds(2);
    EXPECT_EQ(app.world().activeSceneName(), "Demo");
    EXPECT_TRUE(overlayOnScreen());
    runSeconds(4.2);
    EXPECT_FALSE(overlayOnScreen());
    EXPECT_EQ(shown->rewards, 1);
}

struct BannerCase {
    const char* name;
    AdSize size;
    AdPosition position;
    // Expected screen position in pixels, with y growing upwards from the bottom edge.
    float left, bottom, width;
};

void PrintTo(const BannerCase& c, std::ostream* out) { *out << c.name; }

class DrawnBannerTest : public DrawnAdsTest, public ::testing::WithParamInterface<BannerCase> {};

// Loading alone makes the strip appear, with no call to show(). Each later change of the view is
// followed by a frame before the strip is checked, because the services advance with the frame
// loop.
TEST_P(DrawnBannerTest, StripFollowsTheBannerView) {
    const BannerCase& c = GetParam();
    auto banner = services().mobileAds().createBanner(services().settings().bannerUnitId, c.size, c.position);
    app.frame();
    BannerStrip* strip = system->bannerStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isShown()) << "nothing is drawn before the banner has loaded";

    banner->load(AdRequest::Builder().build());
    runSeconds(services().settings().localAdLoadDelaySeconds + 0.1);
    ASSERT_TRUE(strip->isShown());
    auto corners = strip->strip()->getComponent<Image>()->screenCorners();
    EXPECT_NEAR(corners[0].x, c.left, 0.5f);
    EXPECT_NEAR(corners[0].y, c.bottom, 0.5f);
    EXPECT_NEAR(corners[2].x - corners[0].x, c.width, 0.5f);
    EXPECT_NEAR(corners[2].y - corners[0].y, BannerStrip::kHeight, 0.5f);

    banner->hide();
    app.frame();
    EXPECT_FALSE(strip->isShown());
    banner->show();
    app.frame();
    EXPECT_TRUE(strip->isShown());
    banner->destroy();
    app.frame();
    EXPECT_FALSE(strip->isShown());
}

// The smart banner spans the full width of 1080. The standard one starts at 60, which leaves 960
// for a strip centred on that width, and its bottom edge lies one strip height below the top at
// 1920.
INSTANTIATE_TEST_SUITE_P(
    Banners, DrawnBannerTest,
    ::testing::Values(BannerCase{"smartAtTheBottom", AdSize::SmartBanner, AdPosition::Bottom, 0, 0, 1080},
                      BannerCase{"standardAtTheTop", AdSize::Banner, AdPosition::Top, 60,
                                 1920 - BannerStrip::kHeight, BannerStrip::kStandardWidth}),
    [](const auto& info) { return std::string(info.param.name); });

// The house ad is the game's: from the settings, else the application's title.
TEST(HouseAdOfSettings, EmptyTitleTakesTheApplicationsTitle) {
    Settings settings;
    settings.houseAdLine = "Try it";
    EXPECT_EQ(ServicesSystem::houseAdOf(settings, "App Title").title, "App Title");
    settings.houseAdTitle = "Own Title";
    HouseAd ad = ServicesSystem::houseAdOf(settings, "App Title");
    EXPECT_EQ(ad.title, "Own Title");
    EXPECT_EQ(ad.line, "Try it");
}

TEST(AdPresenterChoice, HeadlessSettingKeepsTheHeadlessOverlay) {
    TempFolder profile;
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before setUp runs.
    std::ofstream(profile / "settings.json") << R"({"ads": {"localProvider": {"presenter": "headless"}}})";
    {
        // The inner block destroys the application before the profile directory is cleared and the
        // folder goes away.
        Application app(AppConfig{"drawn-ads-test", "Drawn Ads Test", {}});
        LaunchOptions options;
        options.headless = true;
        options.profile = profile.path();
        ASSERT_TRUE(app.setUp(options));
        auto* system = app.system<ServicesSystem>();
        ASSERT_NE(system, nullptr);
        EXPECT_NE(system->services().headlessAdPresenter(), nullptr);
        EXPECT_EQ(system->bannerStrip(), nullptr);
    }
    UserPaths::clearProfileDir();
}

} // namespace
