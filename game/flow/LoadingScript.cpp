/*
 * Applies the player's settings, writes the title and waits startDelay seconds, then mutes the
 * music, hides the banner and loads the main menu half a second later.
 */
#include "game/flow/LoadingScript.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/flow/PlayerSettings.h"
#include "game/localisation/LabelWriter.h"
#include "game/localisation/SplashLabels.h"
#include "game/monetisation/AdLaunchScript.h"
#include "game/monetisation/Admanager.h"

namespace game {

void LoadingScript::Start() {
    PlayerSettings::apply();  // the player's sound, music and vibration, from the first scene on
    // The method is named by a string, which must match the operation registered at the end.
    Invoke("Mainmenu", startDelay);
    writeLabel(SplashText, &SplashLabels::getSplashText);
}

void LoadingScript::Mainmenu() {
    if (AdLaunchScript* ads = AdLaunchScript::Instance.get()) ads->MuteMusic(true);
    if (Admanager::bannerView) Admanager::bannerView->hide();
    StartRoutine(loadMainMenuSoon());
}

eng::Routine LoadingScript::loadMainMenuSoon() {
    // This wait comes on top of startDelay: with the default of 5 the menu loads after about 5.5
    // seconds.
    co_await eng::WaitSeconds{0.5f};
    world().loadScene("MainMenu");
}

ENGINE_REGISTER(LoadingScript, eng::Behaviour) {
    type.field("SplashText", &LoadingScript::SplashText);
    type.field("startDelay", &LoadingScript::startDelay);
    type.op("Mainmenu", &LoadingScript::Mainmenu);
}

} // namespace game
