/*
 * Awake activates the social SDK at once if it is already initialised; otherwise it starts
 * initialisation and InitCallback does the activation.
 */
#include "game/monetisation/Fbanalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace game {
namespace {

eng::SocialSdk* socialSdk() {
    eng::Services* services = eng::Services::current();
    return services ? &services->socialSdk() : nullptr;
}

void activateApp(eng::SocialSdk& sdk) {
    sdk.activateApp();
    eng::Log::info("sucess");
}

} // namespace

void Fbanalytics::Awake() {
    eng::SocialSdk* sdk = socialSdk();
    if (!sdk) return;
    if (sdk->isInitialized())
        activateApp(*sdk);
    else
        sdk->initialize(&Fbanalytics::InitCallback, &Fbanalytics::OnHideGame);
}

void Fbanalytics::InitCallback() {
    eng::SocialSdk* sdk = socialSdk();
    if (!sdk) return;
    // The callback alone does not prove success, so the state is asked again.
    if (sdk->isInitialized())
        activateApp(*sdk);
    else
        eng::Log::info("Failed to Initialize the social SDK");
}

// Returning sets the scale to 1, whatever it was before the game was hidden.
void Fbanalytics::OnHideGame(bool isGameShown) { eng::Time::setScale(isGameShown ? 1.f : 0.f); }

ENGINE_REGISTER(Fbanalytics, eng::Behaviour) {}

} // namespace game
