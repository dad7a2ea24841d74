#pragma once
#include "engine/core/Behaviour.h"
#include "engine/services/BannerView.h"

#include <memory>

namespace game {

// The chapter-1 play scene's ads: the banner kept for the whole run, and the flag that
// an interstitial is due. Only what the play scene needs of it so far.
class AdScript : public eng::Behaviour {
public:
    static bool isGameOver;
    static std::shared_ptr<eng::BannerView> bannerAd1;

    // Both do nothing while there is no banner.
    static void showBanner();
    static void hideBanner();

    void Awake() override;
};

} // namespace game
