/*
 * Labels the main menu, hides the ad banners and starts either chapter. Both chapters take the
 * same path: click sound, loading panel, then a routine that waits before it loads the scene. For
 * chapter 1 a level button has already put its index into GameManager, while chapter 2 works out
 * its level from the stored resume label once the wait is over.
 */
#include "game/flow/MainMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/RangedPreference.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/localisation/LabelWriter.h"
#include "game/localisation/MainMenuLabels.h"
#include "game/monetisation/AdLaunchScript.h"
#include "game/monetisation/AdScript.h"
#include "game/monetisation/Admanager.h"

#include <string>

namespace game {
namespace {

// Must stay equal to LevelChange::kResumeKey, which writes the label read here. If they differed,
// the chapter would no longer resume where the player left it.
constexpr const char* kChapterTwoLevelKey = "Game2playnowlevel";

void hideBothBanners() {
    AdScript::hideBanner();
    if (Admanager::bannerView) Admanager::bannerView->hide();
}

// Takes a pointer to a settings member, so one function serves both store links. Without services
// the link comes back empty.
std::string storeLink(std::string eng::Settings::*link) {
    eng::Services* services = eng::Services::current();
    return services ? services->settings().*link : std::string();
}

} // namespace

void MainMenu::Awake() {
    writeLabel(LoadingText, &MainMenuLabels::getLoadingText);
    writeLabel(Chapter01, &MainMenuLabels::getChapter01Text);
    writeLabel(Chapter02, &MainMenuLabels::getChapter02Text);
    writeLabel(RateUs, &MainMenuLabels::getRateusText);
    writeLabel(MoreGames, &MainMenuLabels::getMoregamesText);
}

void MainMenu::OnEnable() { hideBothBanners(); }

void MainMenu::Start() {
    hideBothBanners();
    AdLaunchScript::isShown = true;  // the launch interstitial no longer shows
    audioSource = gameObject().getComponent<eng::AudioSource>();
}

void MainMenu::ButtonClickSound() {
    // The source is fetched in Start, so a click before that, or on an object without an
    // AudioSource, makes no sound.
    if (audioSource) audioSource->PlayOneShot(buttonClickSound);
}

void MainMenu::showLoadingPanel() {
    if (loadingPanel) loadingPanel->setActive(true);
}

// Also called by LevelSelectionButton, which sets the current level first.
void MainMenu::OnPlayButton() {
    ButtonClickSound();
    showLoadingPanel();
    StartRoutine(startChapterOne());
}

eng::Routine MainMenu::startChapterOne() {
    // Leaves time for the loading panel to be drawn and the click to be heard before the scene is
    // replaced.
    co_await eng::WaitSeconds{0.5f};
    world().loadScene("GamePlay");
}

void MainMenu::OnPlayChapter2Button() {
    ButtonClickSound();
    showLoadingPanel();
    StartRoutine(startChapterTwo());
}

eng::Routine MainMenu::startChapterTwo() {
    co_await eng::WaitSeconds{0.5f};
    // After the last level the chapter starts again at the first.
    if (eng::Preferences::getInt(kChapterTwoLevelKey, 0) > kLastChapterTwoLabel)
        eng::Preferences::setInt(kChapterTwoLevelKey, 1);
    // Below the first level there is nothing to resume: it starts at the first too.
    const int label = eng::RangedPreference::readInt(kChapterTwoLevelKey, 1, 1, kLastChapterTwoLabel);
    // The chapter's scenes are named by their label, not by build index: a stored 37 loads scene
    // "37", while a stored 101 or 0 ends up as "1".
    world().loadScene(std::to_string(label));
    if (AdLaunchScript* ads = AdLaunchScript::Instance.get()) ads->PlayMusic();
    const std::string name = "Chapter2 Level " + std::to_string(label) + " started";
    GameServices::sendEvent(name, " Chapter2 Level started", label);
}

void MainMenu::OnRateUs() {
    ButtonClickSound();
    eng::Device::openUrl(storeLink(&eng::Settings::appStoreLink));
}

void MainMenu::OnMoreGames() {
    ButtonClickSound();
    eng::Device::openUrl(storeLink(&eng::Settings::makerStoreLink));
}

// The settings button opens no link; the menu's scene wires it to the settings screen.
void MainMenu::OnSettingPanel() {
    ButtonClickSound();
    eng::Device::openUrl("");
}

void MainMenu::FreeCoins() { ButtonClickSound(); }

// The menu's scene binds its parts and buttons to these quoted names, so they have to change
// together with the scene data.
ENGINE_REGISTER(MainMenu, eng::Behaviour) {
    type.field("loadingPanel", &MainMenu::loadingPanel);
    type.field("buttonClickSound", &MainMenu::buttonClickSound);
    type.field("Chapter01", &MainMenu::Chapter01);
    type.field("Chapter02", &MainMenu::Chapter02);
    type.field("RateUs", &MainMenu::RateUs);
    type.field("MoreGames", &MainMenu::MoreGames);
    type.field("LoadingText", &MainMenu::LoadingText);
    type.op("OnPlayButton", &MainMenu::OnPlayButton);
    type.op("OnPlayChapter2Button", &MainMenu::OnPlayChapter2Button);
    type.op("OnRateUs", &MainMenu::OnRateUs);
    type.op("OnMoreGames", &MainMenu::OnMoreGames);
    type.op("OnSettingPanel", &MainMenu::OnSettingPanel);
    type.op("FreeCoins", &MainMenu::FreeCoins);
    type.op("ButtonClickSound", &MainMenu::ButtonClickSound);
}

} // namespace game
