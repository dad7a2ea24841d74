/*
 * Keeps a stock of hearts in the preferences and runs the clock that fills it again. Awake() and
 * Start() decide whether a clock from an earlier run goes on, Update() advances it and stores its
 * progress, and EndRefilling() fills the stock and relights the icons. HeartReduce(), AdWatched()
 * and Heartsfill() change the stock from outside. The stock and the stored progress live in the
 * preferences, while currentTime and refill belong to this object, so a step that changes one side
 * has to keep the other in line.
 */
#include "game/economy/HeartsSystem.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/RangedPreference.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/localisation/LabelWriter.h"
#include "game/economy/AwayTime.h"
#include "game/economy/StoredRefill.h"
#include "game/localisation/HeartsSystemLabels.h"
#include "game/monetisation/AdLaunchScript.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kHeartsLeftKey = "HeartsLeft";
constexpr StoredRefill kStored{"waitedTime2", "TimeRecorded2", HeartsSystem::kRefillSeconds};
constexpr int kHeartIcons = 5;

// Either ad source is enough; without an AdLaunchScript the answer comes from GameServices alone.
bool rewardedVideoReady() {
    AdLaunchScript* ads = AdLaunchScript::Instance.get();
    return (ads && ads->rewardedAdLoaded()) || GameServices::videoAdReady();
}

} // namespace

eng::Ref<HeartsSystem> HeartsSystem::instance;

int HeartsSystem::HeartsLeft() { return eng::RangedPreference::readInt(kHeartsLeftKey, kFullStock, 0, kFullStock); }
void HeartsSystem::setHeartsLeft(int hearts) { eng::Preferences::setInt(kHeartsLeftKey, hearts); }
float HeartsSystem::waitedTime() { return kStored.waitedTime(); }
void HeartsSystem::setWaitedTime(float seconds) { kStored.setWaitedTime(seconds); }
std::string HeartsSystem::TimeRecorded() { return kStored.timeRecorded(); }
void HeartsSystem::setTimeRecorded(const std::string& moment) { kStored.setTimeRecorded(moment); }

void HeartsSystem::Awake() {
    if (!instance) instance = this;
    writeLabel(noHealthText, &HeartsSystemLabels::getNoHealthText);
    writeLabel(outOfHealthText, &HeartsSystemLabels::getOutOfHealthText);
    writeLabel(watchVideoForHealthText, &HeartsSystemLabels::getWatchVideoForHealthText);
    writeLabel(noThanksText, &HeartsSystemLabels::getNoThanksText);
    writeLabel(closeAppText, &HeartsSystemLabels::getCloseAppText);
    // Must be set before UpdateUI(): with an empty stock and no seconds stored, UpdateUI() would
    // otherwise start a new clock and overwrite the moment the time away is measured from.
    resumeAtStart_ = kStored.pending(HeartsLeft());
    UpdateUI();
}

void HeartsSystem::Start() {
    // Asked again because UpdateUI() in Awake() may have filled the stock and cleared the progress
    // when no video was ready.
    const bool resume = resumeAtStart_ && kStored.pending(HeartsLeft());
    resumeAtStart_ = false;
    if (resume) {
        // When CompareTime() returns false it has already added the time away to the stored
        // progress, so waitedTime() is the new starting point. With 300 s stored and 480 s away
        // the clock resumes at 780 s.
        if (CompareTime()) EndRefilling();
        else StartRefilling(waitedTime());
    }
    UpdateUI();
    StartRoutine(TurnOnHearts());
}

// True when the time away completes the refill or the stored moment cannot be read.
bool HeartsSystem::CompareTime() {
    auto added = kStored.creditTimeAway(refillTime);
    if (!added) return true;
    eng::Log::info("off time added = " + AwayTime::seconds(*added));
    return false;
}

void HeartsSystem::Update() {
    if (!refill) return;
    currentTime += eng::Time::unscaledDelta();  // wall time: it also runs behind an ad
    if (currentTime - lastTimeStep > saveTimeStep) {
        eng::Log::info("saved");
        lastTimeStep = currentTime;
        // Progress and moment are stored as a pair, since the next start adds the time since the
        // moment to the progress.
        setWaitedTime(currentTime);
        SaveTime();
    }
    if (currentTime > refillTime) EndRefilling();
    SetTimeText();
}

void HeartsSystem::SetTimeText() {
    if (TimerText) TimerText->text = AwayTime::countdown(refillTime - currentTime);
}

void HeartsSystem::SaveTime() { kStored.recordNow(); }

void HeartsSystem::StartRefilling() {
    refill = true;
    currentTime = 0;
    SaveTime();  // time away counts from here, also when the player leaves at once
}

void HeartsSystem::StartRefilling(float timeWaited) {
    refill = true;
    currentTime = timeWaited;
    // The time away is now part of timeWaited, so the moment moves to the present and the same
    // stretch is not counted twice.
    SaveTime();
}

void HeartsSystem::EndRefilling() {
    eng::Log::info("EndRefilling");
    refill = false;
    currentTime = 0;
    setHeartsLeft(kFullStock);
    // Left at 1190, say, it would keep the next clock from storing until past 1220 s, beyond the
    // 1200 s refill.
    lastTimeStep = 0;
    setWaitedTime(0);
    // The video offer belongs to an empty stock only, also when the clock refilled it.
    if (ShowAdButton) ShowAdButton->setActive(false);
    rewindHeartTweens();
    if (GameManager* manager = GameManager::Instance()) manager->UpdateLevelTries();
    StartRoutine(TurnOnHearts());
}

// The icons' own tweens and those of their parts (a heart's "Fail" tween sits on its child).
void HeartsSystem::rewindHeartTweens() {
    const int icons = std::min(kHeartIcons, static_cast<int>(hearts.size()));
    for (int i = 0; i < icons; ++i) {
        if (!hearts[i]) continue;
        eng::Tweens::rewindAll(*hearts[i]);
        for (eng::Transform* part : hearts[i]->transform().children()) eng::Tweens::rewindAll(part->gameObject());
    }
}

void HeartsSystem::hideSpentIcons() {
    const int icons = static_cast<int>(hearts.size());
    // Icons go out from the front of the list: with 5 icons and 3 hearts left, i is 3 and then 4,
    // which hides indices 1 and 0.
    for (int i = HeartsLeft(); i < icons; ++i)
        if (eng::GameObject* icon = hearts[icons - 1 - i].get()) icon->setActive(false);
}

eng::Routine HeartsSystem::TurnOnHearts() {
    hideSpentIcons();
    const int icons = static_cast<int>(hearts.size());
    // HeartsLeft() is read again after each wait, so a heart lost meanwhile ends the run early.
    // The last icon in the list lights first.
    for (int i = 0; i < HeartsLeft() && i < icons; ++i) {
        co_await eng::WaitSeconds{0.1f};
        if (eng::GameObject* icon = hearts[icons - 1 - i].get()) icon->setActive(true);
    }
}

void HeartsSystem::showAdButton(bool shown) {
    if (ShowAdButton) ShowAdButton->setActive(shown);
}

void HeartsSystem::UpdateUI() {
    if (HeartsLeft() == 0) {
        if (rewardedVideoReady()) {
            eng::Log::info("adavailable and hearts zero");
            showAdButton(true);
        } else {
            eng::Log::info("ad not available and hearts zero");
            showAdButton(false);
            // Forces AdWatched() through EndRefilling(), so the clock is reset and the icons are
            // relit even if no clock was running.
            refill = true;
            AdWatched();
            if (GameServices::online())
                if (AdLaunchScript* ads = AdLaunchScript::Instance.get()) ads->RequestRewardedAd();
        }
    }
    // A clock left before its first store is resumed on the first frame, not restarted.
    if (HeartsLeft() == 0 && waitedTime() == 0 && !resumeAtStart_) StartRefilling();
}

void HeartsSystem::HeartReduce() {
    setHeartsLeft(std::max(0, HeartsLeft() - 1));
    hideSpentIcons();
    UpdateUI();
}

void HeartsSystem::AdWatched() {
    setHeartsLeft(kFullStock);
    if (refill) EndRefilling();
    showAdButton(false);
}

void HeartsSystem::Heartsfill() {
    setHeartsLeft(kFullStock);
    showAdButton(false);
    rewindHeartTweens();
    if (GameManager* manager = GameManager::Instance()) manager->UpdateLevelTries();
    StartRoutine(TurnOnHearts());
}

void HeartsSystem::CloseApp() {
    lastTimeStep = currentTime;
    setWaitedTime(currentTime);
    SaveTime();
    StartRoutine(waitAndQuit());
}

eng::Routine HeartsSystem::waitAndQuit() {
    co_await eng::WaitSeconds{0.1f};
    eng::Device::quit();
}

// The string names are separate from the C++ ones, so renaming a member leaves its registered name
// as it was. lastTimeStep and resumeAtStart_ are not registered.
ENGINE_REGISTER(HeartsSystem, eng::Behaviour) {
    type.field("TimerText", &HeartsSystem::TimerText);
    type.field("ShowAdButton", &HeartsSystem::ShowAdButton);
    type.field("refillTime", &HeartsSystem::refillTime);
    type.field("saveTimeStep", &HeartsSystem::saveTimeStep);
    type.field("currentTime", &HeartsSystem::currentTime);
    type.field("refill", &HeartsSystem::refill);
    type.field("hearts", &HeartsSystem::hearts);
    type.field("noHealthText", &HeartsSystem::noHealthText);
    type.field("outOfHealthText", &HeartsSystem::outOfHealthText);
    type.field("watchVideoForHealthText", &HeartsSystem::watchVideoForHealthText);
    type.field("noThanksText", &HeartsSystem::noThanksText);
    type.field("closeAppText", &HeartsSystem::closeAppText);
    type.op("HeartReduce", &HeartsSystem::HeartReduce);
    type.op("AdWatched", &HeartsSystem::AdWatched);
    type.op("Heartsfill", &HeartsSystem::Heartsfill);
    type.op("CloseApp", &HeartsSystem::CloseApp);
}

} // namespace game
