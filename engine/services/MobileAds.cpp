/*
 * Creates ad objects that share one network and reports initialisation through the main thread
 * queue. Callers own the interstitials, rewarded ads and banners they get; only weak references to
 * banners are kept here, so that banners() can list them without prolonging their lives.
 */
#include "engine/services/MobileAds.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace eng {

// The rewarded video is built from the member network_, not from the parameter, which has been
// moved from by then. This relies on network_ being declared first in the class.
MobileAds::MobileAds(std::shared_ptr<AdNetwork> network)
    : network_(std::move(network)),
      rewardedVideo_(std::make_shared<RewardedVideo>(network_)) {}

void MobileAds::initialize(std::function<void()> onComplete) { startInitialising(std::move(onComplete)); }

void MobileAds::initialize(const std::string& appId) {
    // An empty id is only logged; initialisation goes on.
    if (appId.empty()) Log::error("ads: initialised without an app id (setting ads.appId)");
    startInitialising({});
}

void MobileAds::startInitialising(std::function<void()> onComplete) {
    // A repeated call skips the flags and the log line but still posts its own completion, so each
    // caller's callback is queued.
    if (!initState_->initialized && !initState_->initialising) {
        initState_->initialising = true;
        Log::info("ads: initialising");
    }
    // Completion always comes through the queue, also for a second initialisation, so
    // it never runs inside the caller.
    MainThreadQueue::instance().post(
        [state = std::weak_ptr<InitState>(initState_), onComplete = std::move(onComplete)] {
            auto alive = state.lock();
            if (!alive) return;
            alive->initialized = true;
            alive->initialising = false;
            if (onComplete) onComplete();
        });
}

std::shared_ptr<InterstitialAd> MobileAds::createInterstitial(const std::string& unitId) {
    return std::make_shared<InterstitialAd>(network_, unitId);
}

std::shared_ptr<RewardedAd> MobileAds::createRewardedAd(const std::string& unitId) {
    return std::make_shared<RewardedAd>(network_, unitId);
}

std::shared_ptr<BannerView> MobileAds::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
    auto banner = std::make_shared<BannerView>(network_, unitId, size, position);
    // Dropping expired entries at each creation keeps the list from growing with banners long
    // gone.
    std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
    banners_.push_back(banner);
    return banner;
}

std::vector<std::shared_ptr<BannerView>> MobileAds::banners() const {
    std::vector<std::shared_ptr<BannerView>> alive;
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && !banner->isDestroyed()) alive.push_back(banner);
    return alive;
}

} // namespace eng
