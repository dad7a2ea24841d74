/*
 * Requests the launch interstitial and the rewarded video, and carries out what follows from them.
 * The one surviving copy is kept across scenes as Instance. The interstitial shows itself once
 * loaded, while the rewarded video's events set flags that Update turns into delayed panel
 * closings. An earned reward also schedules rewardsuccess, which fills hints and hearts and
 * requests the next video.
 */
#include "game/monetisation/AdLaunchScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/services/AdRequest.h"
#include "engine/services/Services.h"
#include "game/core/UiManager.h"
#include "game/economy/HeartsSystem.h"
#include "game/economy/HintSystem.h"
#include "game/monetisation/GuardedAdCall.h"

namespace game {
namespace {

// Wait between the earned reward and the filling of hints and hearts.
constexpr float kRewardSuccessDelay = 0.2f;
constexpr float kPanelCloseDelay = 0.5f;

} // namespace

eng::Ref<AdLaunchScript> AdLaunchScript::Instance;
bool AdLaunchScript::isShown = false;

// A second copy (the first scene entered again) asks for no ads: an interstitial that
// loaded before the copy is gone would be a second launch ad.
void AdLaunchScript::Awake() {
    // A second copy clears this shared flag too, before it is destroyed. What still blocks another
    // launch ad is the surviving copy's launchcounter.
    isShown = false;
    if (Instance) {
        world().destroy(&gameObject());
        return;
    }
    Instance = this;
    world().dontDestroyOnLoad(&gameObject());
    // Without services the script still becomes Instance, so the music methods work; both requests
    // below then return at once.
    if (eng::Services* services = eng::Services::current())
        guardedAdCall("MobileAds.Initialize() ", [&] { services->mobileAds().initialize([] {}); });
    RequestInterstitial();
    RequestRewardedAd();
}

void AdLaunchScript::RequestInterstitial() {
    eng::Services* services = eng::Services::current();
    if (!services) return;
    guardedAdCall("RequestInterstitial() ", [&] {
        interstitial = services->mobileAds().createInterstitial(services->settings().interstitialUnitId);
        interstitial->load(eng::AdRequest{});
        // The handlers hold a reference and test it, as an ad event can arrive long after this
        // method has returned.
        eng::Ref<AdLaunchScript> self = this;
        interstitial->onLoaded.subscribe([self] {
            if (self) self->showlaunchad();
        });
        interstitial->onClosed.subscribe([] { eng::Log::warning("Ad Closed"); });
    });
}

void AdLaunchScript::showlaunchad() {
    // Shows at most one launch ad: launchcounter goes from 0 to 1 below, and from then on this
    // test fails. A scene value other than 0 would suppress the ad altogether.
    if (!interstitial || !interstitial->isLoaded() || launchcounter != 0 || isShown) return;
    guardedAdCall("showlaunchad() ", [&] { interstitial->show(); });
    ++launchcounter;
    isShown = true;
}

// Each call replaces the held ad with a new one and subscribes the handlers again, since they
// belong to the ad object and not to this script.
void AdLaunchScript::RequestRewardedAd() {
    eng::Services* services = eng::Services::current();
    if (!services) return;
    guardedAdCall("RewardedAd()", [&] {
        rewardedAd = services->mobileAds().createRewardedAd(services->settings().rewardedUnitId);
        rewardedAd->load(eng::AdRequest{});
        eng::Ref<AdLaunchScript> self = this;
        rewardedAd->onOpening.subscribe([] { eng::Log::warning("HandleRewardedAdOpening"); });
        rewardedAd->onUserEarnedReward.subscribe([self](const eng::AdReward&) {
            if (self) self->HandleUserEarnedReward();
        });
        rewardedAd->onClosed.subscribe([self] {
            if (self) self->HandleRewardedAdClosed();
        });
    });
}

// Only marks the reward and schedules the rest; Update closes the panels and rewardsuccess fills
// the stocks.
void AdLaunchScript::HandleUserEarnedReward() {
    rewardnow = true;
    hintpanelopened = true;
    heartpanelopened = true;
    if (HeartsSystem* hearts = HeartsSystem::Instance()) hearts->AdWatched();
    Invoke("rewardsuccess", kRewardSuccessDelay);
}

// Fills both allowances, whichever panel offered the video. Outside the chapter-1 play
// scene only the stored values change.
void AdLaunchScript::rewardsuccess() {
    // The stored values are written first, so the live systems called below already find full
    // stocks.
    HintSystem::setHintsLeft(HintSystem::kFullAllowance);
    HeartsSystem::setHeartsLeft(HeartsSystem::kFullStock);
    HeartsSystem* hearts = HeartsSystem::Instance();
    HintSystem* hints = HintSystem::Instance();
    if (hearts) hearts->Heartsfill();
    if (hints) hints->AdWatched();
    if (hearts) hearts->AdWatched();
    RequestRewardedAd();
}

void AdLaunchScript::HandleRewardedAdClosed() {
    hintpanelopened = true;
    heartpanelopened = true;
    RequestRewardedAd();
}

void AdLaunchScript::Update() {
    // Needs both flags: a video closed without a reward sets only hintpanelopened, which leaves
    // the hint panel open.
    if (hintpanelopened && rewardnow) {
        // Cleared before scheduling, so one event leads to one delayed call and not to one per
        // frame.
        hintpanelopened = false;
        rewardnow = false;
        Invoke("offhintvideopanel", kPanelCloseDelay);
    }
    if (heartpanelopened) {
        heartpanelopened = false;
        Invoke("Offheartvideopanel", kPanelCloseDelay);
    }
}

void AdLaunchScript::offhintvideopanel() {
    UiManager* hud = UiManager::Instance();
    // The HUD exists only in some scenes, while this script outlives them, so both pointers are
    // tested when the delay is over.
    if (hud && hud->hintAdPanel) hud->hintAdPanel->setActive(false);
}

void AdLaunchScript::Offheartvideopanel() {
    HeartsSystem* hearts = HeartsSystem::Instance();
    if (hearts && hearts->ShowAdButton) hearts->ShowAdButton->setActive(false);
    HeartsSystem::setHeartsLeft(HeartsSystem::kFullStock);
    if (hearts) hearts->AdWatched();
}

void AdLaunchScript::PlayMusic() {
    if (!BgMusic) return;
    // Unmuted first, so that an earlier MuteMusic(true) does not leave the music playing silently.
    BgMusic->Unmute();
    BgMusic->Play();
}

void AdLaunchScript::MuteMusic(bool muted) {
    if (BgMusic) BgMusic->setMute(muted);
}

ENGINE_REGISTER(AdLaunchScript, eng::Behaviour) {
    type.field("BgMusic", &AdLaunchScript::BgMusic);
    type.field("launchcounter", &AdLaunchScript::launchcounter);
    type.field("hintpanelopened", &AdLaunchScript::hintpanelopened);
    type.field("heartpanelopened", &AdLaunchScript::heartpanelopened);
    // Invoke above uses the names rewardsuccess, offhintvideopanel and Offheartvideopanel as
    // strings, so rename them in both places together.
    type.op("RequestInterstitial", &AdLaunchScript::RequestInterstitial);
    type.op("RequestRewardedAd", &AdLaunchScript::RequestRewardedAd);
    type.op("showlaunchad", &AdLaunchScript::showlaunchad);
    type.op("offhintvideopanel", &AdLaunchScript::offhintvideopanel);
    type.op("Offheartvideopanel", &AdLaunchScript::Offheartvideopanel);
    type.op("rewardsuccess", &AdLaunchScript::rewardsuccess);
    type.op("PlayMusic", &AdLaunchScript::PlayMusic);
    type.op("MuteMusic", &AdLaunchScript::MuteMusic);
}

} // namespace game
