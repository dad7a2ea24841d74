#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/AdTypes.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedVideo.h"

#include <memory>
#include <string>

namespace game {

// The chapter-2 ads: the banner kept for the whole run, a full-screen interstitial and
// the SDK's rewarded video, whose reward refills the chapter-2 health.
class Admanager : public eng::Behaviour {
public:
    static std::shared_ptr<eng::BannerView> bannerView;

    static Admanager* instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RequestBanner();
    void HideBanner();
    void RequestFullScreenAd();
    void ShowFullScreenAd();
    void Rewardad();
    void requestrewarded();
    void textttt();

    void HandleRewardedVideoLoaded();
    void HandleRewardedVideoFailedToLoad(const std::string& message);
    void HandleRewardedVideoRewarded(const eng::AdReward& reward);
    void HandleRewardedVideoClosed();

private:
    static eng::Ref<Admanager> instance_;

    void readSettings();
    void takeRewardedVideo();
    void listenToRewardedVideo();
    void stopListeningToRewardedVideo();

    std::string appID;
    std::string bannerID;
    std::shared_ptr<eng::InterstitialAd> fullScreenAd;
    std::string fullScreenAdID;
    // The SDK owns the one rewarded-video object; this only watches it.
    std::weak_ptr<eng::RewardedVideo> ad;
    std::string Rewrdeadid;
    int loadedListener = 0, failedListener = 0, rewardedListener = 0, closedListener = 0;
};

} // namespace game
