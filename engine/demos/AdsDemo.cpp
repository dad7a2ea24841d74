/*
 * Requests interstitial, rewarded and banner ads through reflected operations and holds the latest
 * of each kind in a shared pointer. The first two go through showWhenLoaded, which subscribes to
 * the ad's events and then starts the load; the banner is loaded once and reused until destroyed.
 * Rewards and closings raise counters that showCounts writes to the label.
 */
#include "engine/demos/AdsDemo.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"

namespace eng {

ENGINE_REGISTER(AdsDemo, Behaviour) {
    type.field("label", &AdsDemo::label);
    type.field("rewards", &AdsDemo::rewards);
    type.field("closes", &AdsDemo::closes);
    type.op("ShowInterstitial", &AdsDemo::ShowInterstitial);
    type.op("ShowRewarded", &AdsDemo::ShowRewarded);
    type.op("ShowBanner", &AdsDemo::ShowBanner);
    type.op("HideBanner", &AdsDemo::HideBanner);
    type.op("DestroyBanner", &AdsDemo::DestroyBanner);
}

namespace {

Services* runningServices() {
    Services* services = Services::current();
    if (!services) Log::error("ads demo: the game runs no services");
    return services;
}

} // namespace

// The handlers are attached before load(), so an event raised during the load is not missed.
// onLoaded captures a weak pointer because a shared one, stored inside the ad's own event, would
// keep the ad alive for good.
template <class Ad>
void AdsDemo::showWhenLoaded(const std::shared_ptr<Ad>& ad) {
    std::weak_ptr<Ad> weak = ad;
    ad->onLoaded.subscribe([weak] {
        if (auto loaded = weak.lock()) loaded->show();
    });
    ad->onClosed.subscribe([this] {
        ++closes;
        showCounts();
    });
    ad->load(AdRequest::Builder().build());
}

void AdsDemo::ShowInterstitial() {
    Services* services = runningServices();
    if (!services) return;
    // Assigning here gives up this component's hold on the interstitial requested before.
    interstitial_ = services->mobileAds().createInterstitial(services->settings().interstitialUnitId);
    showWhenLoaded(interstitial_);
}

void AdsDemo::ShowRewarded() {
    Services* services = runningServices();
    if (!services) return;
    rewarded_ = services->mobileAds().createRewardedAd(services->settings().rewardedUnitId);
    // Must come before showWhenLoaded, which starts the load.
    rewarded_->onUserEarnedReward.subscribe([this](const AdReward&) {
        ++rewards;
        showCounts();
    });
    showWhenLoaded(rewarded_);
}

void AdsDemo::ShowBanner() {
    // A live banner is shown again without a new request; a destroyed one is replaced by a fresh
    // one below.
    if (banner_ && !banner_->isDestroyed()) {
        banner_->show();
        return;
    }
    Services* services = runningServices();
    if (!services) return;
    banner_ = services->mobileAds().createBanner(services->settings().bannerUnitId, AdSize::SmartBanner,
                                                 AdPosition::Bottom);
    banner_->load(AdRequest::Builder().build());
}

void AdsDemo::HideBanner() {
    if (banner_) banner_->hide();
}

// The pointer is kept after destroy(), and ShowBanner tells the state from isDestroyed().
void AdsDemo::DestroyBanner() {
    if (banner_) banner_->destroy();
}

void AdsDemo::OnDestroy() { DestroyBanner(); }

void AdsDemo::showCounts() {
    if (Text* text = label.get())
        text->text = "Rewards: " + std::to_string(rewards) + "   Ads closed: " + std::to_string(closes);
}

} // namespace eng
