#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/services/AdTimePause.h"
#include "engine/services/BannerStrip.h"
#include "engine/services/HouseAd.h"
#include "engine/services/Services.h"

#include <memory>

namespace eng {

class Application;

// Runs the game's one Services in the frame loop: it is Services::current() while this
// system lives, it is advanced with the unscaled frame time when input is read (so what it
// raises reaches the game in the same frame's queue drain), and it ends with the system.
// With drawn ads it also keeps the banner strip in line with the banners before drawing.
class ServicesSystem : public EngineSystem {
public:
    explicit ServicesSystem(std::unique_ptr<Services> services);
    ~ServicesSystem() override;
    ServicesSystem(const ServicesSystem&) = delete;
    ServicesSystem& operator=(const ServicesSystem&) = delete;

    void readInput(World& world) override;
    void afterLateUpdate(World& world) override;

    Services& services() { return *services_; }

    // Puts the drawn ad overlay in place of the headless one and starts drawing banners
    // in `world`. False (and nothing changes) while an ad is on screen.
    bool useDrawnAds(World& world, const HouseAd& ad);
    BannerStrip* bannerStrip() { return bannerStrip_.get(); }

    // The house ad of the settings; an empty title takes `applicationTitle`.
    static HouseAd houseAdOf(const Settings& settings, const std::string& applicationTitle);
    // Chooses the ads of a set-up application (see the .cpp).
    static void chooseAdPresenter(Application& app);

private:
    std::unique_ptr<Services> services_;
    std::unique_ptr<BannerStrip> bannerStrip_;
    AdTimePause adPause_;
    int focusListener_ = 0;
};

} // namespace eng
