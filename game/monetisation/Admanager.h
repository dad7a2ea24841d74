#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/BannerView.h"

#include <memory>

namespace game {

// The chapter-2 ads: the banner kept for the whole run, a full-screen interstitial and
// the rewarded video whose reward refills the chapter-2 health.
class Admanager : public eng::Behaviour {
public:
    static std::shared_ptr<eng::BannerView> bannerView;

    static Admanager* instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;

    void RequestBanner();
    void HideBanner();
    void RequestFullScreenAd();
    void ShowFullScreenAd();
    void Rewardad();
    void requestrewarded();

private:
    static eng::Ref<Admanager> instance_;
};

} // namespace game
