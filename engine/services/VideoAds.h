#pragma once
#include "engine/services/AdNetwork.h"
#include "engine/services/FullScreenAd.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

// The video-ads service: once initialised it keeps one video ad loaded (trying again
// some time after a failed load) and shows it with a result.
class VideoAds {
public:
    enum class ShowResult { Failed, Skipped, Finished };

    struct ShowOptions {
        std::function<void(ShowResult)> resultCallback;
    };

    explicit VideoAds(std::shared_ptr<AdNetwork> network, double retryDelaySeconds = 30.0);

    // Initialising again (every level start does) changes nothing.
    void initialize(const std::string& gameId, bool testMode);
    bool isInitialized() const { return initialized_; }
    bool isTestMode() const { return testMode_; }
    bool isReady() const { return ad_ && ad_->isLoaded(); }

    // The result arrives on the main thread: Finished when watched to the end, Skipped
    // when closed before, Failed when no video is ready or it cannot be shown.
    void show(const ShowOptions& options = {});

    void update(double unscaledDt);

private:
    void requestVideo();
    void handleClosed();
    static void deliverLater(std::function<void(ShowResult)> callback, ShowResult result);

    std::shared_ptr<AdNetwork> network_;
    double retryDelay_;
    std::string gameId_;
    bool initialized_ = false;
    bool testMode_ = false;
    std::shared_ptr<FullScreenAd> ad_;
    double retryIn_ = -1; // negative: no retry pending
    bool rewardSeen_ = false;
    std::function<void(ShowResult)> pendingResult_;
};

} // namespace eng
