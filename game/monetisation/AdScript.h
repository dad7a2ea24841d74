#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"

#include <memory>
#include <optional>

namespace game {

// The chapter-1 play scene's ads: the banner kept for the whole run (created hidden,
// shown and hidden by the scenes) and the interstitial due after a won level.
class AdScript : public eng::Behaviour {
public:
    // An interstitial is due at the next frame in which one is loaded, once the win has
    // been on screen for kWinShownSeconds.
    static bool isGameOver;
    static constexpr double kWinShownSeconds = 1.0;
    static bool isLoaded;
    static std::shared_ptr<eng::BannerView> bannerAd1;

    // Both do nothing while there is no banner.
    static void showBanner();
    static void hideBanner();

    void Awake() override;
    void Update() override;

    void RequestInterstitial();
    void ShowInterstitial();

private:
    static eng::Ref<AdScript> Instance;

    void showBannerAd();
    void showDueInterstitial();

    std::shared_ptr<eng::InterstitialAd> interstitial;
    std::optional<double> dueSince_;
};

} // namespace game
