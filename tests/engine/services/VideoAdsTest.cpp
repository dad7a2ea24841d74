/*
 * Follows VideoAds from initialisation through load, show and result to the next load or a retry,
 * in simulated time. Each frame updates the presenter, the network and the video ads and then
 * drains the main-thread queue, so a result posted by any of them arrives in that frame. The tests
 * set how the viewer behaves or make loads fail, run some seconds and compare the recorded
 * results.
 */
#include "AdTestSupport.h"

#include "engine/services/VideoAds.h"

using namespace eng;
using namespace eng::test;
using Result = VideoAds::ShowResult;

namespace {

class VideoAdsTest : public LocalAdsFixture {
protected:
    void frame(double dt) {
        presenter.update(dt);
        network->update(dt);
        videoAds.update(dt);
        drainMainThreadQueue();
    }
    // Steps in quarter seconds, rounding up to a whole frame: 0.75 gives three frames, 0.3 gives
    // two. The small margin keeps a rounding error in the sum from adding a frame.
    void runSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.25) frame(0.25);
    }
    // The callback keeps a reference, so the vector must outlive the show.
    VideoAds::ShowOptions recordInto(std::vector<Result>& results) {
        return {[&results](Result r) { results.push_back(r); }};
    }

    // 30 s is the wait before a failed load is tried again.
    VideoAds videoAds{network, 30.0};
};

TEST_F(VideoAdsTest, BecomesReadyOneLoadDelayAfterInitialisation) {
    // Time before initialisation must not count: the load starts with initialize, not with
    // construction.
    runSeconds(2.0);
    EXPECT_FALSE(videoAds.isReady());
    videoAds.initialize("game-1", false);
    runSeconds(0.75);
    EXPECT_FALSE(videoAds.isReady());
    runSeconds(0.25);
    EXPECT_TRUE(videoAds.isReady());
}

TEST_F(VideoAdsTest, InitialisingAgainRequestsNothingMore) {
    videoAds.initialize("game-1", false);
    videoAds.initialize("game-1", false);
    videoAds.initialize("game-1", false);
    EXPECT_EQ(network->pendingLoads(), 1);
}

TEST_F(VideoAdsTest, InitialisingWithoutGameIdIsAnError) {
    CapturedLog log;
    videoAds.initialize("", false);
    EXPECT_FALSE(videoAds.isInitialized());
    EXPECT_EQ(log.countContaining(LogLevel::Error, "videoAds.gameId"), 1);
}

// closeAfter has meaning only for the viewer that closes after a time; the one that watches to the
// end gets 0.
struct ShowCase {
    const char* name;
    HeadlessAdPresenter::Viewer viewer;
    double closeAfter;
    Result expected;
};

void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class VideoShowTest : public VideoAdsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(VideoShowTest, ResultFollowsHowTheVideoWasWatched) {
    presenter.setViewer(GetParam().viewer, GetParam().closeAfter);
    videoAds.initialize("game-1", true);
    runSeconds(1.0);
    std::vector<Result> results;
    videoAds.show(recordInto(results));
    runSeconds(6.0);
    // Comparing the whole list also catches a result that is reported twice.
    EXPECT_EQ(results, std::vector<Result>{GetParam().expected});
}

using V = HeadlessAdPresenter::Viewer;
INSTANTIATE_TEST_SUITE_P(Viewers, VideoShowTest,
                         ::testing::Values(ShowCase{"watched", V::WatchesToEnd, 0, Result::Finished},
                                           ShowCase{"skipped", V::ClosesAfter, 2.0, Result::Skipped}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoAdsTest, ShowWithoutAReadyVideoFailsThroughTheQueue) {
    std::vector<Result> results;
    videoAds.show(recordInto(results));
    // show must not call back from within itself, so the caller has returned before it learns of
    // the failure.
    EXPECT_TRUE(results.empty());
    drainMainThreadQueue();
    EXPECT_EQ(results, std::vector<Result>{Result::Failed});
}

TEST_F(VideoAdsTest, SecondShowWhileOneIsOnScreenFails) {
    videoAds.initialize("game-1", false);
    runSeconds(1.0);
    // Two lists, so that the failure of the second show cannot be mistaken for a result of the
    // first.
    std::vector<Result> first, second;
    videoAds.show(recordInto(first));
    videoAds.show(recordInto(second));
    runSeconds(5.0);
    EXPECT_EQ(first, std::vector<Result>{Result::Finished});
    EXPECT_EQ(second, std::vector<Result>{Result::Failed});
}

TEST_F(VideoAdsTest, NextVideoLoadsAfterAShow) {
    videoAds.initialize("game-1", false);
    runSeconds(1.0);
    std::vector<Result> results;
    // Starts as true, so only the callback can turn it to the expected false.
    bool readyInCallback = true;
    videoAds.show({[&](Result r) {
        results.push_back(r);
        readyInCallback = videoAds.isReady();
    }});
    runSeconds(5.0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(readyInCallback);
    // One load delay after the check the next video must be there, without another call to
    // initialize.
    runSeconds(1.0);
    EXPECT_TRUE(videoAds.isReady());
}

TEST_F(VideoAdsTest, FailedLoadIsTriedAgainAfterTheRetryDelay) {
    network->setForcedFailure(true);
    videoAds.initialize("game-1", false);
    runSeconds(1.0);
    EXPECT_FALSE(videoAds.isReady());
    // Lifted before the retry is due, so the second attempt can succeed.
    network->setForcedFailure(false);
    // The load fails at 1 s, the retry starts 30 s later at 31 s and takes another second. At
    // 30.75 s nothing can be ready yet; at 32 s the video must be.
    runSeconds(29.75);
    EXPECT_FALSE(videoAds.isReady());
    runSeconds(1.25);
    EXPECT_TRUE(videoAds.isReady());
}

} // namespace
