/*
 * Runs one level per load of the scene: Awake picks the stored level, Start activates it, and
 * answers or the timeout lead to LevelClear or LevelFail. The level index, counted from 0, lives
 * in the preferences and so survives the scene reloads that restart and next level are made of.
 * LevelClear itself advances the index, so OnNextLevel only reloads, while OnRestart after a win
 * first steps it back. The level, the HUD and the ad objects may be absent, and the methods check
 * for them before use.
 */
#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "engine/ui/InputField.h"
#include "game/core/GameServices.h"
#include "game/core/Level.h"
#include "game/core/Timer.h"
#include "game/core/UiManager.h"
#include "game/core/WholeNumber.h"
#include "game/economy/HintSystem.h"
#include "game/monetisation/AdLaunchScript.h"
#include "game/monetisation/AdScript.h"

#include <optional>
#include <string>

namespace game {
namespace {

constexpr const char* kCurrentLevelKey = "CurrentLevel";
constexpr const char* kHeartsCountKey = "HeartsCount";
constexpr const char* kOverrideHeartsKey = "overrideHearts";

void showPanel(eng::GameObject* panel, bool shown) {
    if (panel) panel->setActive(shown);
}

UiManager* hud() { return UiManager::Instance(); }

std::string levelEvent(int number, const char* what) { return "Level " + std::to_string(number) + " " + what; }

} // namespace

eng::Ref<GameManager> GameManager::instance;

int GameManager::CurrentLevel() { return eng::Preferences::getInt(kCurrentLevelKey, 0); }
void GameManager::setCurrentLevel(int index) { eng::Preferences::setInt(kCurrentLevelKey, index); }
// The default of -1 lets a count that was never stored be told from a stored 0.
int GameManager::HeartsCount() { return eng::Preferences::getInt(kHeartsCountKey, -1); }
void GameManager::setHeartsCount(int count) { eng::Preferences::setInt(kHeartsCountKey, count); }
int GameManager::overrideHearts() { return eng::Preferences::getInt(kOverrideHeartsKey, 0); }
void GameManager::setOverrideHearts(int value) { eng::Preferences::setInt(kOverrideHeartsKey, value); }

void GameManager::Awake() {
    // The first manager to wake takes the slot; a later one gets it only if the reference is empty
    // again.
    if (!instance) instance = this;
    // Stored before the next check, so customLevel may itself be kRandomLevel.
    if (useCustomLevel) setCurrentLevel(customLevel);
    // The drawn index replaces the marker in the preferences, so a reload plays the same level,
    // unless useCustomLevel writes the marker again.
    if (CurrentLevel() == kRandomLevel) setCurrentLevel(eng::Random::Range(0, kLastLevelIndex + 1));
    pickLevel();
}

void GameManager::pickLevel() {
    int index = CurrentLevel();
    if (index < 0 || index > kLastLevelIndex) {
        int kept = index < 0 ? 0 : kLastLevelIndex;
        eng::Log::error("GameManager: stored level index " + std::to_string(index) + " is outside 0 to 99; level " +
                        std::to_string(kept + 1) + " is played");
        // Written back, so later calls to CurrentLevel() agree with the level being played.
        setCurrentLevel(kept);
        index = kept;
    }
    // _levels may be shorter than the range of valid indexes; the level is then left empty instead
    // of reading past the end.
    level = index < static_cast<int>(_levels.size()) ? _levels[index] : eng::Ref<Level>();
    if (!level) eng::Log::error("GameManager: the scene has no level object for level " + std::to_string(index + 1));
}

void GameManager::Start() {
    if (AdLaunchScript* ads = AdLaunchScript::Instance.get()) {
        ads->MuteMusic(false);
        ads->PlayMusic();
    }
    if (level) level->gameObject().setActive(true);
    if (hud()) hud()->AssignLevelText();
    if (eng::Services* services = eng::Services::current())
        services->videoAds().initialize(services->settings().videoAdsGameId, false);
    GameServices::sendEvent(levelEvent(levelNumber(), "Started"), "Level Started", levelNumber());
    Invoke("ShowBanner", 0.5f);
}

void GameManager::ShowBanner() { AdScript::showBanner(); }

// Text that is not a whole number is ignored and costs no try. A wrong number fails the level
// whatever LoseTry returns, unlike in the overload that takes the answer as an argument.
void GameManager::OnSubmitAnswer() {
    if (!level || !hud() || !hud()->inputField) return;
    std::optional<int> answer = wholeNumber(hud()->inputField->text());
    if (!answer) return;
    if (*answer == level->correctAnswer) {
        LevelClear();
        return;
    }
    level->LoseTry();
    LevelFail();
}

void GameManager::OnSubmitAnswer(int i) {
    if (!level) return;
    if (i == level->correctAnswer) {
        LevelClear();
        return;
    }
    // Here a wrong answer fails the level only when LoseTry returns true; otherwise the player can
    // go on answering.
    if (level->LoseTry()) LevelFail();
}

void GameManager::LevelClear() {
    AdScript::isGameOver = true;
    AdScript::hideBanner();
    // There is no level after the last one, so the index stays as it is and the chapter panel
    // takes the place of the win panel. chapterclear later sets the index back to 0.
    if (CurrentLevel() == kLastLevelIndex) {
        showPanel(chaptercomplete_Panel.get(), true);
        stopCountdown();  // or it would run out under the panel and cost a heart
        return;
    }
    clearedrestart = true;
    GameServices::sendEvent(levelEvent(levelNumber(), "Completed"), "Level Complete", CurrentLevel());
    // Guards against a second LevelClear in the same scene: a win at index 4 stores 5, and another
    // call leaves it at 5 instead of skipping a level.
    if (!increased) {
        setCurrentLevel(CurrentLevel() + 1);
        increased = true;
    }
    if (hud()) showPanel(hud()->winPanel.get(), true);
    AdScript::isGameOver = true;
    AdScript::hideBanner();
    if (level) level->PerformWinEvents();
    stopCountdown();
}

void GameManager::stopCountdown() {
    if (timer) timer->run = false;
}

void GameManager::LevelFail() {
    if (hud()) showPanel(hud()->failPanel.get(), true);
    stopCountdown();  // a lost level does not run out a second time
    if (level) level->PerformFailActions();
    GameServices::sendEvent(levelEvent(levelNumber(), "Failed"), "Level Failed", levelNumber());
}

// The level's own timeout actions run in any case. With doNothingOnTimeOut set, that is all;
// otherwise a try is lost and the fail panel opens, and failOnTimeOut adds the fail actions and
// the event through LevelFail.
void GameManager::LevelTimedOut() {
    if (level) level->PerformTimeOutActions();
    if (doNothingOnTimeOut) return;
    if (level) level->LoseTry();
    if (hud()) showPanel(hud()->failPanel.get(), true);
    if (level && level->failOnTimeOut) LevelFail();
}

void GameManager::DoNothingOnTimeOut(bool state) { doNothingOnTimeOut = state; }

void GameManager::OnRestart() {
    // A win at index 4 has already stored 5, so replaying that level needs the step back to 4.
    // Clearing the flag keeps a second call before the reload from stepping back again.
    if (clearedrestart) {
        setCurrentLevel(CurrentLevel() - 1);
        clearedrestart = false;
    }
    GameServices::sendEvent(levelEvent(levelNumber(), "Restart"), "Level Restart", levelNumber());
    AdScript::isGameOver = false;
    reloadScene();
}

void GameManager::OnNextLevel() {
    AdScript::isGameOver = false;
    reloadScene();
}

void GameManager::reloadScene() { world().loadScene(world().activeSceneIndex()); }

void GameManager::OnMainMenu() {
    if (hud()) showPanel(hud()->loadingPanel.get(), true);
    if (AdLaunchScript* ads = AdLaunchScript::Instance.get()) ads->MuteMusic(true);
    StartRoutine(loadMainMenuSoon());
}

eng::Routine GameManager::loadMainMenuSoon() {
    // Leaves the loading panel on the screen for half a second before the scene is replaced.
    co_await eng::WaitSeconds{0.5f};
    world().loadScene("MainMenu");
}

void GameManager::chapterclear() {
    // Has to come before the menu loads, so the next game starts at the first level and not at the
    // finished last one.
    setCurrentLevel(0);
    OnMainMenu();
}

// Three ways out: a permitted hint is counted and shown; with none left, a ready ad is offered;
// with no ad ready, AdWatched is called directly, so the player does not depend on an ad being
// available.
void GameManager::OnShowHint() {
    GameServices::sendEvent(levelEvent(levelNumber(), "Hint clicked"), "Hint clicked", levelNumber());
    HintSystem* hints = HintSystem::Instance();
    if (HintSystem::ShowHintPermission()) {
        if (hints) hints->HintUsed();
        if (hud() && level) hud()->ShowHint(level->Hint);
        return;
    }
    // Permission can be refused while hints remain; the click then does nothing beyond the event
    // already sent.
    if (HintSystem::HintsLeft() != 0) return;
    AdLaunchScript* ads = AdLaunchScript::Instance.get();
    if ((ads && ads->rewardedAdLoaded()) || GameServices::videoAdReady()) {
        if (ads) ads->hintpanelopened = true;
        if (hud()) hud()->OpenHintAdPanel();
        return;
    }
    if (hud()) showPanel(hud()->hintAdPanel.get(), false);
    if (hints) hints->AdWatched();
}

// Shows the hint without asking for permission or counting it as used.
void GameManager::OnShowHintTesting() {
    if (hud() && level) hud()->ShowHint(level->Hint);
}

void GameManager::IncreaseMoves() {
    if (level) level->IncreaseMoves();
}

void GameManager::UpdateLevelTries() {
    if (level) level->UpdateTries();
}

// Wipes every preference, not just the keys named above; the level index then reads as 0 again and
// the hearts count as -1.
void GameManager::ClearPrefs() { eng::Preferences::deleteAll(); }

ENGINE_REGISTER(GameManager, eng::Behaviour) {
    type.field("_levels", &GameManager::_levels);
    type.field("timer", &GameManager::timer);
    type.field("useCustomLevel", &GameManager::useCustomLevel);
    type.field("customLevel", &GameManager::customLevel);
    type.field("chaptercomplete_Panel", &GameManager::chaptercomplete_Panel);
    type.field("increased", &GameManager::increased);
    type.field("clearedrestart", &GameManager::clearedrestart);
    type.field("doNothingOnTimeOut", &GameManager::doNothingOnTimeOut);
    // Both overloads share one operation name; opNoArg and opWith<int> pick which member function
    // each entry binds to.
    type.opNoArg("OnSubmitAnswer", &GameManager::OnSubmitAnswer);
    type.opWith<int>("OnSubmitAnswer", &GameManager::OnSubmitAnswer);
    type.op("LevelClear", &GameManager::LevelClear);
    type.op("LevelFail", &GameManager::LevelFail);
    type.op("LevelTimedOut", &GameManager::LevelTimedOut);
    type.op("DoNothingOnTimeOut", &GameManager::DoNothingOnTimeOut);
    type.op("OnRestart", &GameManager::OnRestart);
    type.op("OnNextLevel", &GameManager::OnNextLevel);
    type.op("OnMainMenu", &GameManager::OnMainMenu);
    type.op("chapterclear", &GameManager::chapterclear);
    type.op("OnShowHint", &GameManager::OnShowHint);
    type.op("OnShowHintTesting", &GameManager::OnShowHintTesting);
    type.op("IncreaseMoves", &GameManager::IncreaseMoves);
    type.op("UpdateLevelTries", &GameManager::UpdateLevelTries);
    type.op("ClearPrefs", &GameManager::ClearPrefs);
    type.op("ShowBanner", &GameManager::ShowBanner);
}

} // namespace game
