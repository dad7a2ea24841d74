/*
 * Drives interstitial, rewarded and banner ads against simulated networks, with time moved on by
 * hand. A load or show goes from the ad object to the network, the network's answer falls due as
 * time passes, and the ad's state and handlers change when the main-thread queue is drained. The
 * recorder turns events into strings, so a test compares whole sequences; it is attached before
 * load to hear the load's outcome, or after it to record the viewing alone. Separate threaded and
 * throwing networks cover answers from other threads and failures inside the network.
 */
#include "AdTestSupport.h"

#include "engine/services/MobileAds.h"

#include <algorithm>

using namespace eng;
using namespace eng::test;
using Strings = std::vector<std::string>;

namespace {

// Shares the fixture's network, so settings a test makes on it, such as the cap, fill rate or
// presenter, affect ads made here.
class MobileAdsTest : public LocalAdsFixture {
protected:
    MobileAds ads{network};
};

TEST_F(MobileAdsTest, LoadCompletesAfterTheDelayAndIsSeenOnlyWhenTheQueueIsDrained) {
    auto interstitial = ads.createInterstitial("unit-i");
    recorder.listenTo(*interstitial);
    interstitial->load(AdRequest::Builder().build());

    // Half a second is too short for the load to finish; the next half makes it due. That second
    // step calls the network directly, which leaves the answer waiting in the queue.
    frame(0.5);
    EXPECT_TRUE(interstitial->isLoading());
    network->update(0.5); // due now, but not yet delivered
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(interstitial->isLoaded());

    drainMainThreadQueue();
    EXPECT_EQ(recorder.events, Strings{"loaded"});
    EXPECT_TRUE(interstitial->isLoaded());
}

// The network's frequency cap: no interstitial fills or shows in the first seconds of
// the run, nor within the gap after the last one shown; rewarded ads are not capped.
TEST_F(MobileAdsTest, TheFrequencyCapHoldsInterstitialsBackButNotRewardedAds) {
    // The first number is the quiet time from the start of the run, the second the gap between two
    // interstitials, both in seconds.
    network->setInterstitialCap(60, 120);
    auto interstitial = ads.createInterstitial("unit-i");
    auto rewarded = ads.createRewardedAd("unit-r");
    recorder.listenTo(*interstitial, "i:");
    recorder.listenTo(*rewarded, "r:");
    interstitial->load(AdRequest::Builder().build());
    rewarded->load(AdRequest::Builder().build());
    runSeconds(1.0);
    EXPECT_FALSE(interstitial->isLoaded()) << "not in the first minute";
    EXPECT_TRUE(rewarded->isLoaded());
    EXPECT_FALSE(network->interstitialAllowed());

    // Brings the run to 60.5 seconds, just past the first 60. The load made under the cap did not
    // fill, so a new one has to be requested.
    runSeconds(59.5);
    EXPECT_TRUE(network->interstitialAllowed());
    interstitial->load(AdRequest::Builder().build());
    runSeconds(1.0);
    ASSERT_TRUE(interstitial->isLoaded());
    EXPECT_TRUE(interstitial->show());
    runSeconds(0.5);
    EXPECT_FALSE(network->interstitialAllowed()) << "two minutes between two";
    interstitial->load(AdRequest::Builder().build());
    runSeconds(1.0);
    EXPECT_FALSE(interstitial->isLoaded());
    // With the 0.5 and 1.0 seconds already run since the show, this makes 120.5, just past the gap
    // of 120.
    runSeconds(119.0);
    EXPECT_TRUE(network->interstitialAllowed());
}

TEST_F(MobileAdsTest, EventsOfSeveralAdsArriveInTheOrderTheyHappened) {
    auto first = ads.createInterstitial("unit-a");
    auto second = ads.createRewardedAd("unit-b");
    recorder.listenTo(*first, "a:");
    recorder.listenTo(*second, "b:");
    first->load(AdRequest::Builder().build());
    second->load(AdRequest::Builder().build());
    runSeconds(1.0);

    second->show();
    // The refused show raises no event and does not use up the ad: the same interstitial opens
    // below without another load, once the rewarded ad has closed.
    first->show(); // refused: b is on screen
    runSeconds(5.0);
    first->show();
    runSeconds(0.25);

    EXPECT_EQ(recorder.events,
              (Strings{"a:loaded", "b:loaded", "b:opening", "b:reward:1 Reward", "b:closed", "a:opening", "a:closed"}));
}

// The worker only queues the answers. The recorder is still empty after it has answered, and the
// thread ids noted with the events must be the test's own.
TEST_F(MobileAdsTest, EventsFromANetworkThreadAreDeliveredOnTheDrainingThreadInOrder) {
    auto threaded = std::make_shared<ThreadedAdNetwork>();
    MobileAds threadedAds(threaded);
    std::vector<std::shared_ptr<RewardedAd>> rewarded;
    for (int i = 0; i < 10; ++i) {
        rewarded.push_back(threadedAds.createRewardedAd("unit-" + std::to_string(i)));
        recorder.listenTo(*rewarded.back(), std::to_string(i) + ":");
        rewarded.back()->load(AdRequest::Builder().build());
    }
    threaded->answerAllFromWorker();
    EXPECT_TRUE(recorder.events.empty());
    // Needed before show(), because an ad counts as loaded only after its answer has been
    // delivered.
    drainMainThreadQueue();
    rewarded[3]->show();
    threaded->answerAllFromWorker();
    drainMainThreadQueue();

    Strings expected;
    for (int i = 0; i < 10; ++i) expected.push_back(std::to_string(i) + ":loaded");
    expected.insert(expected.end(), {"3:opening", "3:reward:2 Coins", "3:closed"});
    EXPECT_EQ(recorder.events, expected);
    for (auto thread : recorder.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

// One way of watching a rewarded ad and the events it must give. closeAfter is in seconds and
// matters to the ClosesAfter viewer; the other rows pass 0.
struct Viewing {
    const char* name;
    HeadlessAdPresenter::Viewer viewer;
    double closeAfter;
    Strings events;
};

void PrintTo(const Viewing& c, std::ostream* out) { *out << c.name; }

class RewardedViewingTest : public MobileAdsTest, public ::testing::WithParamInterface<Viewing> {};

// The recorder joins after the load, so the lists start with "opening". The ad is used up by being
// shown, whether or not the reward was earned.
TEST_P(RewardedViewingTest, RewardIsGrantedOnlyWhenWatchedToTheEnd) {
    presenter.setViewer(GetParam().viewer, GetParam().closeAfter);
    auto ad = ads.createRewardedAd("unit-r");
    ad->load(AdRequest::Builder().build());
    runSeconds(1.0);
    recorder.listenTo(*ad);
    ASSERT_TRUE(ad->show());
    runSeconds(6.0);
    EXPECT_EQ(recorder.events, GetParam().events);
    EXPECT_FALSE(ad->isLoaded());
}

using V = HeadlessAdPresenter::Viewer;
// The two middle rows fix the boundary: closing at 5.0 seconds still earns the reward, closing at
// 4.75 does not. The 6 seconds run by the test leave time for each viewer to finish.
INSTANTIATE_TEST_SUITE_P(
    Viewers, RewardedViewingTest,
    ::testing::Values(Viewing{"watchedToEnd", V::WatchesToEnd, 0, {"opening", "reward:1 Reward", "closed"}},
                      Viewing{"watchedInstantly", V::WatchesInstantly, 0, {"opening", "reward:1 Reward", "closed"}},
                      Viewing{"closedAtTheLastMoment", V::ClosesAfter, 5.0, {"opening", "reward:1 Reward", "closed"}},
                      Viewing{"closedEarly", V::ClosesAfter, 4.75, {"opening", "closed"}},
                      Viewing{"closedAtOnce", V::ClosesAfter, 0, {"opening", "closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

// This viewer leaves the ad open, so the closing comes from closeNow() while the countdown is
// still above zero. Its events are queued like the others and need the drain.
TEST_F(MobileAdsTest, PlayerClosingBeforeTheCountdownEndsEarnsNothing) {
    presenter.setViewer(HeadlessAdPresenter::Viewer::NeverCloses);
    auto ad = ads.createRewardedAd("unit-r");
    ad->load(AdRequest::Builder().build());
    runSeconds(1.0);
    recorder.listenTo(*ad);
    ad->show();
    runSeconds(4.75);
    EXPECT_GT(presenter.countdownLeft(), 0.0);
    presenter.closeNow();
    drainMainThreadQueue();
    EXPECT_EQ(recorder.events, (Strings{"opening", "closed"}));
}

struct LoadFailure {
    const char* name;
    double fillRate;
    bool forced;
    const char* unitId;
    const char* event;
};

void PrintTo(const LoadFailure& c, std::ostream* out) { *out << c.name; }

class LoadFailureTest : public MobileAdsTest, public ::testing::WithParamInterface<LoadFailure> {};

// One failure event is expected in total. The later show() must return false, and the drain after
// it proves that nothing further was queued.
TEST_P(LoadFailureTest, FailedLoadIsReportedAndLeavesTheAdUnloaded) {
    network->setFillRate(GetParam().fillRate);
    network->setForcedFailure(GetParam().forced);
    auto ad = ads.createInterstitial(GetParam().unitId);
    recorder.listenTo(*ad);
    ad->load(AdRequest::Builder().build());
    runSeconds(1.0);
    EXPECT_EQ(recorder.events, Strings{GetParam().event});
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_FALSE(ad->show());
    drainMainThreadQueue();
    EXPECT_EQ(recorder.events.size(), 1u); // showing an ad that failed raises nothing
}

// The forced failure wins over a fill rate of 1.0. The same rate in the last row rules out a
// missing fill as the cause, leaving the unit id.
INSTANTIATE_TEST_SUITE_P(
    Causes, LoadFailureTest,
    ::testing::Values(LoadFailure{"noFill", 0.0, false, "unit", "failed:No fill"},
                      LoadFailure{"forced", 1.0, true, "unit", "failed:Internal error (loads are set to fail)"},
                      LoadFailure{"noUnitId", 1.0, false, "", "failed:no ad unit id for the interstitial"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each call builds its own network, so a seed starts its sequence afresh. No presenter is needed
// because nothing is shown.
TEST_F(MobileAdsTest, SameSeedGivesTheSameFillsAndTheRateIsHonoured) {
    auto fills = [](std::uint32_t seed) {
        LocalAdNetwork::Config c = config();
        c.fillRate = 0.5;
        c.seed = seed;
        auto net = std::make_shared<LocalAdNetwork>(c, nullptr);
        std::string outcome;
        for (int i = 0; i < 40; ++i)
            net->load(AdFormat::Interstitial, "unit", AdRequest::Builder().build(),
                      [&](const AdLoadResult& r) { outcome += r.filled ? 'F' : '-'; });
        // Runs the 40 callbacks directly, with no queue between, so outcome is complete before it
        // is returned and the reference captured to it is still valid.
        net->update(1.0);
        return outcome;
    };
    const std::string a = fills(11);
    EXPECT_EQ(a, fills(11));
    EXPECT_NE(a, fills(12));
    auto filled = std::count(a.begin(), a.end(), 'F');
    // A rate of 0.5 over 40 loads should give about 20 fills; accepting 9 to 31 allows for chance
    // while still catching a rate that is ignored.
    EXPECT_GT(filled, 8);
    EXPECT_LT(filled, 32);
}

// What the network throws becomes the ad's failure text, delivered through the queue like an
// ordinary failed load. The rewarded ad and the banner log one error each, which makes the count
// 2.
TEST_F(MobileAdsTest, ExceptionsInsideTheNetworkNeverReachTheGame) {
    CapturedLog log;
    auto throwing = std::make_shared<ThrowingAdNetwork>();
    MobileAds brokenAds(throwing);
    auto ad = brokenAds.createRewardedAd("unit");
    recorder.listenTo(*ad);
    EXPECT_NO_THROW(ad->load(AdRequest::Builder().build()));
    drainMainThreadQueue();
    EXPECT_EQ(recorder.events, Strings{"failed:sdk exploded while loading"});

    auto banner = brokenAds.createBanner("unit-b", AdSize::SmartBanner, AdPosition::Bottom);
    std::string bannerError;
    banner->onFailedToLoad.subscribe([&](const std::string& why) { bannerError = why; });
    EXPECT_NO_THROW(banner->load(AdRequest::Builder().build()));
    drainMainThreadQueue();
    EXPECT_EQ(bannerError, "sdk exploded while loading");
    EXPECT_EQ(log.countContaining(LogLevel::Error, "sdk exploded while loading"), 2);
}

// A show that fails in the presenter returns false and leaves the ad loaded, so it can be shown
// later without a new load.
TEST_F(MobileAdsTest, AShowTheOverlayCannotMakeRaisesNothingAndKeepsTheAd) {
    CapturedLog log;
    ThrowingPresenter broken;
    network->setPresenter(&broken);
    auto ad = ads.createRewardedAd("unit");
    ad->load(AdRequest::Builder().build());
    runSeconds(1.0);
    recorder.listenTo(*ad);

    EXPECT_FALSE(ad->show());
    drainMainThreadQueue();
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(log.countContaining(LogLevel::Error, "overlay exploded"), 1);

    // Puts the working presenter back for the second attempt, and before the local one goes out of
    // scope, since the network was given its address.
    network->setPresenter(&presenter);
    EXPECT_TRUE(ad->show());
    runSeconds(5.0);
    EXPECT_EQ(recorder.events, (Strings{"opening", "reward:1 Reward", "closed"}));
}

// The exception is caught and logged for the one handler, so the recorder subscribed after it
// still gets "loaded".
TEST_F(MobileAdsTest, HandlerThatThrowsDoesNotStopTheOthers) {
    CapturedLog log;
    auto ad = ads.createInterstitial("unit");
    ad->onLoaded.subscribe([] { throw std::runtime_error("game handler bug"); });
    recorder.listenTo(*ad);
    ad->load(AdRequest::Builder().build());
    runSeconds(1.0);
    EXPECT_EQ(recorder.events, Strings{"loaded"});
    EXPECT_EQ(log.countContaining(LogLevel::Error, "game handler bug"), 1);
}

// The load is still pending when the last owner lets go of the ad. The network finishes the
// request anyway, leaving none pending, but no handler runs.
TEST_F(MobileAdsTest, AdDroppedBeforeItsAnswerHearsNothing) {
    auto ad = ads.createRewardedAd("unit");
    bool heard = false;
    ad->onLoaded.subscribe([&] { heard = true; });
    ad->load(AdRequest::Builder().build());
    ad.reset();
    runSeconds(1.0);
    EXPECT_FALSE(heard);
    EXPECT_EQ(network->pendingLoads(), 0);
}

// The inner scope destroys the service and the local network while the ad lives on. Loading then
// logs an error, and must not leave the ad stuck in its loading state.
TEST_F(MobileAdsTest, AdOutlivingItsServiceFailsQuietly) {
    CapturedLog log;
    std::shared_ptr<InterstitialAd> ad;
    {
        auto shortLived = std::make_shared<LocalAdNetwork>(config(), &presenter);
        MobileAds shortAds(shortLived);
        ad = shortAds.createInterstitial("unit");
    }
    EXPECT_NO_THROW(ad->load(AdRequest::Builder().build()));
    EXPECT_FALSE(ad->isLoading());
    EXPECT_EQ(log.countContaining(LogLevel::Error, "shut down"), 1);
}

// Unlike the other formats, a banner appears by itself once loaded. After that hide() and show()
// switch it off and on without a new load.
TEST_F(MobileAdsTest, BannerIsOnScreenOnceLoadedUntilHidden) {
    auto banner = ads.createBanner("unit-b", AdSize::SmartBanner, AdPosition::Bottom);
    Strings events;
    banner->onLoaded.subscribe([&] { events.push_back("loaded"); });
    banner->load(AdRequest::Builder().addTestDevice(AdRequest::simulatorDevice).addTestDevice("device-1").build());
    EXPECT_FALSE(banner->isOnScreen());
    runSeconds(1.0);
    EXPECT_EQ(events, Strings{"loaded"});
    EXPECT_TRUE(banner->isLoaded());
    EXPECT_TRUE(banner->isOnScreen());
    banner->hide();
    EXPECT_FALSE(banner->isOnScreen());
    banner->show();
    EXPECT_TRUE(banner->isOnScreen());
    EXPECT_EQ(banner->position(), AdPosition::Bottom);
    EXPECT_EQ(banner->size(), AdSize::SmartBanner);
}

TEST_F(MobileAdsTest, BannerThatFailsToLoadStaysOffScreen) {
    network->setForcedFailure(true);
    auto banner = ads.createBanner("unit-b", AdSize::SmartBanner, AdPosition::Bottom);
    std::string failure;
    banner->onFailedToLoad.subscribe([&](const std::string& why) { failure = why; });
    banner->load(AdRequest::Builder().build());
    runSeconds(1.0);
    EXPECT_FALSE(failure.empty());
    EXPECT_FALSE(banner->isLoaded());
    EXPECT_FALSE(banner->isOnScreen());
}

// A banner leaves the list either when its last owner drops it or when destroy() is called, even
// though the test still holds the destroyed one.
TEST_F(MobileAdsTest, BannerListHoldsOnlyLiveBanners) {
    auto kept = ads.createBanner("a", AdSize::SmartBanner, AdPosition::Bottom);
    auto dropped = ads.createBanner("b", AdSize::Banner, AdPosition::Top);
    auto destroyed = ads.createBanner("c", AdSize::Banner, AdPosition::Top);
    dropped.reset();
    destroyed->destroy();
    auto live = ads.banners();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->unitId(), "a");
}

// The listener is attached once and hears both rounds, because the object stays the same. The unit
// id is given at each load instead of at creation.
TEST_F(MobileAdsTest, RewardedVideoIsOneObjectLoadedAgainAfterEveryShow) {
    RewardedVideo& video = ads.rewardedVideo();
    EXPECT_EQ(&video, &ads.rewardedVideo());
    recorder.listenTo(video);
    for (int round = 0; round < 2; ++round) {
        video.load(AdRequest::Builder().build(), "unit-v");
        runSeconds(1.0);
        ASSERT_TRUE(video.isLoaded());
        video.show();
        runSeconds(5.0);
    }
    const Strings once{"loaded", "opening", "reward:1 Reward", "closed"};
    Strings twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(recorder.events, twice);
    EXPECT_EQ(video.unitId(), "unit-v");
}

// The callback waits for the drain, and isInitialized() must already be true when it runs, so game
// code can rely on it there.
TEST_F(MobileAdsTest, InitialisationCompletesThroughTheQueue) {
    bool completed = false;
    bool initialisedAtCompletion = false;
    ads.initialize([&] {
        completed = true;
        initialisedAtCompletion = ads.isInitialized();
    });
    EXPECT_FALSE(completed);
    drainMainThreadQueue();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(initialisedAtCompletion);
}

} // namespace
