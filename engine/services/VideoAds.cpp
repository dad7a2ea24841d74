/*
 * Keeps a single video ad going round: request, load, show, close, request again. initialize()
 * starts the round, and a failed load sets a countdown that update() must be called to run down.
 * While a video is shown, pendingResult_ holds the caller's callback and rewardSeen_ collects the
 * outcome, which handleClosed() delivers.
 */
#include "engine/services/VideoAds.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace eng {

VideoAds::VideoAds(std::shared_ptr<AdNetwork> network, double retryDelaySeconds)
    : network_(std::move(network)),
      retryDelay_(retryDelaySeconds) {}

void VideoAds::initialize(const std::string& gameId, bool testMode) {
    if (initialized_) {
        if (gameId != gameId_) Log::warning("video ads: already initialised with another game id; ignored");
        return;
    }
    // An empty id leaves initialized_ false, so a later call with a real id still works.
    if (gameId.empty()) {
        Log::error("video ads: cannot initialise without a game id (setting videoAds.gameId)");
        return;
    }
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
    requestVideo();
}

void VideoAds::requestVideo() {
    retryIn_ = -1;
    rewardSeen_ = false;
    ad_ = std::make_shared<FullScreenAd>(network_, AdFormat::Video, gameId_);
    // The ad is ours alone, so its handlers never outlive this object.
    ad_->onFailedToLoad.subscribe([this](const std::string&) { retryIn_ = retryDelay_; });
    // The reward is only noted here; the result waits until the ad closes.
    ad_->rewardEvent().subscribe([this](const AdReward&) { rewardSeen_ = true; });
    ad_->onClosed.subscribe([this] { handleClosed(); });
    ad_->load(AdRequest::Builder().setTestMode(testMode_).build());
}

void VideoAds::show(const ShowOptions& options) {
    if (pendingResult_ || (ad_ && ad_->isShowing())) {
        Log::error("video ads: a video is already on screen");
        // Refusals go through the queue, so the callback does not run inside the caller's own
        // show() call.
        deliverLater(options.resultCallback, ShowResult::Failed);
        return;
    }
    if (!isReady()) {
        Log::warning("video ads: show asked while no video is ready");
        deliverLater(options.resultCallback, ShowResult::Failed);
        return;
    }
    rewardSeen_ = false;
    if (!ad_->show()) {
        deliverLater(options.resultCallback, ShowResult::Failed);
        return;
    }
    // A missing callback becomes an empty function, because a set pendingResult_ also marks a
    // video as being on screen.
    pendingResult_ = options.resultCallback ? options.resultCallback : [](ShowResult) {};
}

void VideoAds::handleClosed() {
    auto callback = std::move(pendingResult_);
    // Cleared before the callback runs, so that the callback may call show() again.
    pendingResult_ = nullptr;
    // Worked out before requestVideo(), which resets rewardSeen_.
    const ShowResult result = rewardSeen_ ? ShowResult::Finished : ShowResult::Skipped;
    // The next video starts loading before the game hears the result, so that a game
    // asking isReady() in its callback sees the truth.
    requestVideo();
    if (callback) callback(result);
}

void VideoAds::deliverLater(std::function<void(ShowResult)> callback, ShowResult result) {
    if (!callback) return;
    MainThreadQueue::instance().post([callback = std::move(callback), result] { callback(result); });
}

void VideoAds::update(double unscaledDt) {
    if (retryIn_ < 0) return;
    retryIn_ -= unscaledDt;
    // With a delay of 30 and steps of 0.5 seconds, the 60th update reaches 0 and requests again.
    if (retryIn_ <= 0) requestVideo();
}

} // namespace eng
