#pragma once
#include "engine/services/AdNetwork.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/RewardedVideo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// The mobile ads SDK as the game sees it: it creates the ad objects and holds the one
// rewarded-video object. All of them run on the given network.
class MobileAds {
public:
    explicit MobileAds(std::shared_ptr<AdNetwork> network);

    // The completion callback runs on the main thread (through MainThreadQueue).
    void initialize(std::function<void()> onComplete = {});
    void initialize(const std::string& appId);
    bool isInitialized() const { return initState_->initialized; }

    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId);
    std::shared_ptr<RewardedAd> createRewardedAd(const std::string& unitId);
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position);
    RewardedVideo& rewardedVideo() { return *rewardedVideo_; }

    // The banners still alive and not destroyed, in creation order, for the banner drawer.
    std::vector<std::shared_ptr<BannerView>> banners() const;

private:
    void startInitialising(std::function<void()> onComplete);

    std::shared_ptr<AdNetwork> network_;
    std::shared_ptr<RewardedVideo> rewardedVideo_;
    mutable std::vector<std::weak_ptr<BannerView>> banners_;
    struct InitState {
        bool initialized = false;
        bool initialising = false;
    };
    // Shared with queued completions, which may outlive this object.
    std::shared_ptr<InitState> initState_ = std::make_shared<InitState>();
};

} // namespace eng
