/*
 * Turns a press on the watch button into one of two videos, or into nothing when neither is ready.
 * A service video reports back to HandleShowResult, which runs RewadFunction if it was watched to
 * the end. The launch ad is merely shown from here; its reward does not pass through this class.
 */
#include "game/monetisation/RewardedAdButton.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/core/GameServices.h"
#include "game/monetisation/AdLaunchScript.h"

namespace game {
namespace {

bool launchAdLoaded() { return AdLaunchScript::Instance && AdLaunchScript::Instance->rewardedAdLoaded(); }

} // namespace

eng::Ref<RewardedAdButton> RewardedAdButton::instance;

void RewardedAdButton::Awake() {
    // The first button to wake keeps this place; later ones still listen to their own
    // WatchVideoButton.
    if (!instance) instance = this;
    if (!WatchVideoButton) {
        eng::Log::error("RewardedAdButton on " + gameObject().path() + " has no WatchVideoButton to listen to.");
        return;
    }
    eng::Ref<RewardedAdButton> self = this;
    WatchVideoButton->addListener([self] {
        if (self) self->ShowWatchVideo();
    });
}

// With both sources ready, the service's video plays: its reward is this panel's own.
void RewardedAdButton::ShowWatchVideo() {
    const bool serviceReady = GameServices::videoAdReady();
    if (serviceReady) {
        showServiceVideo();
    } else if (launchAdLoaded()) {
        RewardedVideoShow();
    }
}

void RewardedAdButton::RewardedVideoShow() {
    eng::Log::info("RewardVideo");
    // This method is also registered as an operation and may run without ShowWatchVideo, so it
    // checks the ad itself.
    if (launchAdLoaded()) AdLaunchScript::Instance->rewardedAd->show();
}

void RewardedAdButton::showServiceVideo() {
    eng::Services* services = eng::Services::current();
    if (!services) return;
    eng::Log::info("showing");
    // The result comes back through a callback, when the panel may already be gone; the Ref lets
    // the callback notice that.
    eng::Ref<RewardedAdButton> self = this;
    services->videoAds().show({[self](eng::VideoAds::ShowResult result) {
        if (self) self->HandleShowResult(result);
    }});
    isReady = false;
}

void RewardedAdButton::HandleShowResult(eng::VideoAds::ShowResult result) {
    switch (result) {
    // Only this result pays out; a skipped or failed video just leaves a log entry.
    case eng::VideoAds::ShowResult::Finished:
        RewadFunction.invoke();
        break;
    case eng::VideoAds::ShowResult::Skipped:
        eng::Log::info("The ad was skipped before reaching the end.");
        break;
    case eng::VideoAds::ShowResult::Failed:
        eng::Log::error("The ad failed to be shown.");
        break;
    }
}

ENGINE_REGISTER(RewardedAdButton, eng::Behaviour) {
    type.field("WatchVideoButton", &RewardedAdButton::WatchVideoButton);
    type.field("RewadFunction", &RewardedAdButton::RewadFunction);
    type.op("RewardedVideoShow", &RewardedAdButton::RewardedVideoShow);
}

} // namespace game
