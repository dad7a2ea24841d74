/*
 * Readies a banner and an interstitial in Awake, then lets the frame loop show the interstitial
 * once isGameOver has been set. Update times the delay from the first frame that sees the flag;
 * when an ad has loaded it is shown, the next one is requested and the flag is cleared. The banner
 * is static, so a later AdScript finds it and does not create a second one.
 */
#include "game/monetisation/AdScript.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/services/AdRequest.h"
#include "engine/services/Services.h"
#include "game/monetisation/GuardedAdCall.h"

namespace game {

bool AdScript::isGameOver = false;
bool AdScript::isLoaded = false;
std::shared_ptr<eng::BannerView> AdScript::bannerAd1;
eng::Ref<AdScript> AdScript::Instance;

void AdScript::showBanner() {
    if (bannerAd1) bannerAd1->show();
}

void AdScript::hideBanner() {
    if (bannerAd1) bannerAd1->hide();
}

void AdScript::Awake() {
    // The flag is static and outlives the scene, so a win left over from an earlier scene must not
    // make an ad due here.
    isGameOver = false;
    Instance = this;
    // The SDK is initialised before the interstitial and banner requests below use it.
    if (eng::Services* services = eng::Services::current())
        guardedAdCall("MobileAds.Initialize() ", [&] { services->mobileAds().initialize([] {}); });
    if (!interstitial || !interstitial->isLoaded()) RequestInterstitial();
    showBannerAd();
}

void AdScript::RequestInterstitial() {
    eng::Services* services = eng::Services::current();
    if (!services) return;
    guardedAdCall("RequestInterstitial() ", [&] {
        interstitial = services->mobileAds().createInterstitial(services->settings().interstitialUnitId);
        interstitial->load(eng::AdRequest{});
    });
}

void AdScript::showBannerAd() {
    eng::Services* services = eng::Services::current();
    if (services && !bannerAd1) {
        guardedAdCall("showBannerAd() ", [&] {
            const eng::AdRequest request = eng::AdRequest::Builder()
                                               .addTestDevice(eng::AdRequest::simulatorDevice)
                                               .addTestDevice(services->settings().testDeviceId)
                                               .build();
            bannerAd1 = services->mobileAds().createBanner(services->settings().bannerUnitId,
                                                           eng::AdSize::SmartBanner, eng::AdPosition::Bottom);
            // A banner that finishes loading is hidden at once and appears only when showBanner is
            // called. The handlers are attached before load so that no result can slip past them.
            bannerAd1->onLoaded.subscribe([] { hideBanner(); });
            bannerAd1->onFailedToLoad.subscribe(
                [](const std::string& message) { eng::Log::info("banner_failed_to_load " + message); });
            bannerAd1->load(request);
        });
    }
    eng::Log::warning("Banner ad");
}

void AdScript::Update() {
    if (!isGameOver) {
        // Forgetting the start time gives the next win its own full delay.
        dueSince_.reset();
        return;
    }
    // The payoff of the puzzle stays in sight a moment before an ad may cover it.
    if (!dueSince_) dueSince_ = eng::Time::unscaledTime();
    // Seen first at 12.0 s, the flag brings no ad before 13.0 s. Unscaled time keeps the delay
    // running even when game time is stopped.
    if (eng::Time::unscaledTime() - *dueSince_ < kWinShownSeconds) return;
    if (interstitial) guardedAdCall("Update()", [&] { showDueInterstitial(); });
}

// Until the interstitial has loaded the flag stays set, so the next frame tries again.
void AdScript::showDueInterstitial() {
    if (!interstitial->isLoaded()) return;
    interstitial->show();
    RequestInterstitial();
    // Cleared last, so an exception from show leaves the ad due.
    isGameOver = false;
}

void AdScript::ShowInterstitial() {
    if (interstitial && interstitial->isLoaded())
        guardedAdCall("ShowInterstitial() ", [&] { interstitial->show(); });
    // An ad that was not ready is replaced too; it is not shown later.
    RequestInterstitial();
}

ENGINE_REGISTER(AdScript, eng::Behaviour) {
    type.op("RequestInterstitial", &AdScript::RequestInterstitial);
    type.op("ShowInterstitial", &AdScript::ShowInterstitial);
}

} // namespace game
