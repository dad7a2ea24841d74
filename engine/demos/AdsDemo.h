#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"

#include <memory>

namespace eng {

class Text;

// Requests ads from the running services and shows each as soon as it has loaded, and
// counts what came back, shown in `label`: the rewards earned and the ads closed.
class AdsDemo : public Behaviour {
public:
    Ref<Text> label;
    int rewards = 0;
    int closes = 0;

    void ShowInterstitial();
    void ShowRewarded();
    // A smart banner at the bottom, loaded the first time.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    void Start() override { showCounts(); }
    void OnDestroy() override;

private:
    template <class Ad>
    void showWhenLoaded(const std::shared_ptr<Ad>& ad);
    void showCounts();

    std::shared_ptr<InterstitialAd> interstitial_;
    std::shared_ptr<RewardedAd> rewarded_;
    std::shared_ptr<BannerView> banner_;
};

} // namespace eng
