#include "game/monetisation/AdScript.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/services/AdRequest.h"
#include "engine/services/Services.h"

#include <exception>

namespace game {

bool AdScript::isGameOver = false;
std::shared_ptr<eng::BannerView> AdScript::bannerAd1;

void AdScript::showBanner() {
    if (bannerAd1) bannerAd1->show();
}

void AdScript::hideBanner() {
    if (bannerAd1) bannerAd1->hide();
}

void AdScript::Awake() {
    isGameOver = false;
    eng::Services* services = eng::Services::current();
    if (bannerAd1 || !services) return;
    try {
        bannerAd1 = services->mobileAds().createBanner(services->settings().bannerUnitId, eng::AdSize::SmartBanner,
                                                       eng::AdPosition::Bottom);
        bannerAd1->load(eng::AdRequest{});
    } catch (const std::exception& e) {
        eng::Log::error(std::string("RequestBanner() ") + e.what());
    }
}

ENGINE_REGISTER(AdScript, eng::Behaviour) {}

} // namespace game
