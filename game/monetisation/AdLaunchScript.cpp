#include "game/monetisation/AdLaunchScript.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/services/AdRequest.h"
#include "engine/services/Services.h"

#include <exception>

namespace game {

eng::Ref<AdLaunchScript> AdLaunchScript::Instance;

void AdLaunchScript::Awake() {
    if (Instance) {
        world().destroy(&gameObject());
        return;
    }
    Instance = this;
    world().dontDestroyOnLoad(&gameObject());
    RequestRewardedAd();
}

void AdLaunchScript::RequestRewardedAd() {
    eng::Services* services = eng::Services::current();
    if (!services) return;
    try {
        rewardedAd = services->mobileAds().createRewardedAd(services->settings().rewardedUnitId);
        rewardedAd->load(eng::AdRequest{});
    } catch (const std::exception& e) {
        eng::Log::error(std::string("RewardedAd()") + e.what());
    }
}

void AdLaunchScript::PlayMusic() { musicPlaying = true; }

void AdLaunchScript::MuteMusic(bool muted) { musicMuted = muted; }

ENGINE_REGISTER(AdLaunchScript, eng::Behaviour) {
    type.field("hintpanelopened", &AdLaunchScript::hintpanelopened);
    type.field("heartpanelopened", &AdLaunchScript::heartpanelopened);
    type.op("RequestRewardedAd", &AdLaunchScript::RequestRewardedAd);
    type.op("PlayMusic", &AdLaunchScript::PlayMusic);
    type.op("MuteMusic", &AdLaunchScript::MuteMusic);
}

} // namespace game
