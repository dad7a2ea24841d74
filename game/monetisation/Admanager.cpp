#include "game/monetisation/Admanager.h"

#include "engine/core/Reflect.h"

namespace game {

std::shared_ptr<eng::BannerView> Admanager::bannerView;
eng::Ref<Admanager> Admanager::instance_;

void Admanager::Awake() {
    if (!instance_) instance_ = this;
}

void Admanager::Start() {}
void Admanager::RequestBanner() {}
void Admanager::HideBanner() {
    if (bannerView) bannerView->hide();
}
void Admanager::RequestFullScreenAd() {}
void Admanager::ShowFullScreenAd() {}
void Admanager::Rewardad() {}
void Admanager::requestrewarded() {}

ENGINE_REGISTER(Admanager, eng::Behaviour) {
    type.op("RequestBanner", &Admanager::RequestBanner);
    type.op("HideBanner", &Admanager::HideBanner);
    type.op("RequestFullScreenAd", &Admanager::RequestFullScreenAd);
    type.op("ShowFullScreenAd", &Admanager::ShowFullScreenAd);
    type.op("Rewardad", &Admanager::Rewardad);
    type.op("requestrewarded", &Admanager::requestrewarded);
}

} // namespace game
