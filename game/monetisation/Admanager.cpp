/*
 * Runs the ads of a single manager and turns a rewarded video into full health. Awake settles
 * which manager stays and copies the unit ids; Start then initialises the SDK, requests the ads
 * and subscribes to the SDK's rewarded video, and OnDestroy ends those subscriptions. Closing a
 * rewarded video requests the next one, so the cycle keeps itself going. The banner is static and
 * is reused by later managers.
 */
#include "game/monetisation/Admanager.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/AdRequest.h"
#include "engine/services/Services.h"
#include "game/flow/HealthState.h"
#include "game/monetisation/GuardedAdCall.h"

#include <sstream>

namespace game {
namespace {

std::string amountText(double amount) {
    std::ostringstream text;
    // Stream output drops trailing zeros: 1.0 is written as "1" and 2.5 as "2.5", where
    // std::to_string would give "1.000000".
    text << amount;
    return text.str();
}

} // namespace

std::shared_ptr<eng::BannerView> Admanager::bannerView;
eng::Ref<Admanager> Admanager::instance_;

void Admanager::Awake() {
    // The manager that came first stays. A duplicate asks for its own destruction and leaves
    // before it reads any settings.
    if (instance_ && instance_.get() != this) {
        world().destroy(this);
        return;
    }
    instance_ = this;
    readSettings();
}

void Admanager::readSettings() {
    eng::Services* services = eng::Services::current();
    // Without services the ids keep the values they had.
    if (!services) return;
    const eng::Settings& settings = services->settings();
    appID = settings.adsAppId;
    bannerID = settings.bannerUnitId;
    fullScreenAdID = settings.fullScreenUnitId;
    Rewrdeadid = settings.rewardedUnitId;
}

void Admanager::Start() {
    eng::Services* services = eng::Services::current();
    // A duplicate that still reaches Start must not request ads or subscribe a second set of
    // handlers.
    if (instance_.get() != this || !services) return;
    guardedAdCall("MobileAds.Initialize() ", [&] { services->mobileAds().initialize(appID); });
    RequestFullScreenAd();
    RequestBanner();
    // This has to come before the next two calls: both reach the video through `ad` and quietly do
    // nothing while it is empty.
    takeRewardedVideo();
    requestrewarded();
    listenToRewardedVideo();
}

void Admanager::OnDestroy() { stopListeningToRewardedVideo(); }

void Admanager::takeRewardedVideo() {
    eng::Services* services = eng::Services::current();
    if (!services) return;
    eng::RewardedVideo& video = services->mobileAds().rewardedVideo();
    // The SDK must already hold the video in a shared_ptr, or shared_from_this throws. The cast is
    // unchecked and relies on the object being a RewardedVideo.
    ad = std::static_pointer_cast<eng::RewardedVideo>(video.shared_from_this());
}

// The rewarded video outlives every scene, so a manager that goes takes its handlers
// with it; the next manager subscribes its own.
void Admanager::listenToRewardedVideo() {
    std::shared_ptr<eng::RewardedVideo> video = ad.lock();
    if (!video) return;
    // The handlers hold a Ref and test it instead of keeping a bare `this`, so an event that comes
    // after the manager has gone calls nothing.
    eng::Ref<Admanager> self = this;
    // The number that subscribe returns is the only way back to this handler;
    // stopListeningToRewardedVideo needs all four.
    loadedListener = video->onLoaded.subscribe([self] {
        if (self) self->HandleRewardedVideoLoaded();
    });
    failedListener = video->onFailedToLoad.subscribe([self](const std::string& message) {
        if (self) self->HandleRewardedVideoFailedToLoad(message);
    });
    rewardedListener = video->onRewarded.subscribe([self](const eng::AdReward& reward) {
        if (self) self->HandleRewardedVideoRewarded(reward);
    });
    closedListener = video->onClosed.subscribe([self] {
        if (self) self->HandleRewardedVideoClosed();
    });
}

void Admanager::stopListeningToRewardedVideo() {
    std::shared_ptr<eng::RewardedVideo> video = ad.lock();
    // A duplicate never took the video, so it leaves here and does not unsubscribe with listener
    // numbers it was never given.
    if (!video) return;
    video->onLoaded.unsubscribe(loadedListener);
    video->onFailedToLoad.unsubscribe(failedListener);
    video->onRewarded.unsubscribe(rewardedListener);
    video->onClosed.unsubscribe(closedListener);
}

void Admanager::RequestFullScreenAd() {
    eng::Services* services = eng::Services::current();
    if (!services) return;
    guardedAdCall("RequestFullScreenAd() ", [&] {
        // If creation throws, the assignment does not happen and the former ad object stays in
        // place.
        fullScreenAd = services->mobileAds().createInterstitial(fullScreenAdID);
        fullScreenAd->load(eng::AdRequest{});
    });
}

void Admanager::ShowFullScreenAd() {
    if (fullScreenAd && fullScreenAd->isLoaded())
        guardedAdCall("ShowFullScreenAd() ", [&] { fullScreenAd->show(); });
    else
        eng::Log::info("Full screen ad not loaded");
    // A new ad is requested in either case, so an ad that was still loading is dropped for a fresh
    // one.
    RequestFullScreenAd();
}

void Admanager::RequestBanner() {
    eng::Services* services = eng::Services::current();
    // One banner serves the whole run; a later manager leaves the existing one untouched.
    if (bannerView || !services) return;
    guardedAdCall("RequestBanner() ", [&] {
        bannerView = services->mobileAds().createBanner(bannerID, eng::AdSize::SmartBanner, eng::AdPosition::Bottom);
        // The handler reads the static pointer and captures no manager, so it still works after
        // the manager that made the request has gone.
        bannerView->onLoaded.subscribe([] {
            if (bannerView) bannerView->hide();
        });
        bannerView->onFailedToLoad.subscribe(
            [](const std::string& message) { eng::Log::info("banner_failed_to_load " + message); });
        bannerView->load(eng::AdRequest{});
    });
}

void Admanager::HideBanner() {
    if (bannerView) bannerView->hide();
}

void Admanager::Rewardad() {
    std::shared_ptr<eng::RewardedVideo> video = ad.lock();
    if (video && video->isLoaded()) {
        guardedAdCall("Rewardad() ", [&] { video->show(); });
        return;
    }
    eng::Log::info("ad not loaded");
    // The press is not remembered: this only starts a load, and the player has to ask again once
    // it is done.
    requestrewarded();
}

void Admanager::requestrewarded() {
    std::shared_ptr<eng::RewardedVideo> video = ad.lock();
    if (!video) return;
    guardedAdCall("requestrewarded() ", [&] { video->load(eng::AdRequest{}, Rewrdeadid); });
}

void Admanager::HandleRewardedVideoLoaded() { eng::Log::info("Rewarded Video ad loaded successfully"); }

void Admanager::HandleRewardedVideoFailedToLoad(const std::string& message) {
    eng::Log::info("Failed to load rewarded video ad : " + message);
}

// Without a health holder (the video watched outside chapter 2) only the store fills.
void Admanager::HandleRewardedVideoRewarded(const eng::AdReward& reward) {
    eng::Log::info("You have been rewarded with  " + amountText(reward.amount) + " " + reward.type);
    // Amount and type are only logged. A reward of 1 and a reward of 10 lead to the same result
    // here.
    if (HealthState* health = HealthState::instance())
        health->RefillAndSave();
    else
        eng::Preferences::setInt("Health", HealthState::kFullHealth);
}

void Admanager::HandleRewardedVideoClosed() {
    eng::Log::info("Rewarded video has closed");
    // Reward and closing arrive as separate events; this one grants nothing and only loads the
    // next video.
    requestrewarded();
}

void Admanager::textttt() { eng::Log::info("admangercall hnraha hai"); }

// The four Handle methods are not registered; they are reached through the subscriptions made in
// listenToRewardedVideo.
ENGINE_REGISTER(Admanager, eng::Behaviour) {
    type.op("RequestBanner", &Admanager::RequestBanner);
    type.op("HideBanner", &Admanager::HideBanner);
    type.op("RequestFullScreenAd", &Admanager::RequestFullScreenAd);
    type.op("ShowFullScreenAd", &Admanager::ShowFullScreenAd);
    type.op("Rewardad", &Admanager::Rewardad);
    type.op("requestrewarded", &Admanager::requestrewarded);
    type.op("textttt", &Admanager::textttt);
}

} // namespace game
