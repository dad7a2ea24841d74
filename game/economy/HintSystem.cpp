/*
 * Keeps an allowance of hints in the preferences and refills it by a clock once it is used up.
 * Start() picks up a clock left from an earlier run, Update() advances it and stores its progress
 * with the current moment, and EndRefilling() fills the allowance. HintUsed() and AdWatched() both
 * finish in UpdateUI(), which writes the count and starts a clock when no hint is left.
 */
#include "game/economy/HintSystem.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/RangedPreference.h"
#include "engine/ui/Text.h"
#include "game/economy/AwayTime.h"
#include "game/economy/StoredRefill.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kHintsLeftKey = "HintsLeft";
constexpr StoredRefill kStored{"waitedTime", "TimeRecorded", HintSystem::kRefillSeconds};

} // namespace

eng::Ref<HintSystem> HintSystem::instance;

int HintSystem::HintsLeft() { return eng::RangedPreference::readInt(kHintsLeftKey, kFullAllowance, 0, kFullAllowance); }
void HintSystem::setHintsLeft(int hints) { eng::Preferences::setInt(kHintsLeftKey, hints); }
float HintSystem::waitedTime() { return kStored.waitedTime(); }
void HintSystem::setWaitedTime(float seconds) { kStored.setWaitedTime(seconds); }
std::string HintSystem::TimeRecorded() { return kStored.timeRecorded(); }
void HintSystem::setTimeRecorded(const std::string& moment) { kStored.setTimeRecorded(moment); }

void HintSystem::Awake() {
    if (!instance) instance = this;
}

void HintSystem::Start() {
    if (kStored.pending(HintsLeft())) {
        if (CompareTime()) EndRefilling();
        else StartRefilling(waitedTime());
    }
    UpdateUI();
}

// Writes the credited progress to the store as a side effect, so it has to run before Start()
// reads waitedTime().
bool HintSystem::CompareTime() { return !kStored.creditTimeAway(refillTime); }

void HintSystem::Update() {
    if (!refill) return;
    currentTime += eng::Time::unscaledDelta();  // wall time: it also runs behind an ad
    if (currentTime - lastTimeStep > saveTimeStep) {
        lastTimeStep = currentTime;
        setWaitedTime(currentTime);
        SaveTime();
    }
    // EndRefilling() sets currentTime back to 0, so the text then shows the full time, "20 : 00"
    // for 1200 s, rather than a negative one.
    if (currentTime > refillTime) EndRefilling();
    SetTimeText();
}

void HintSystem::SetTimeText() {
    if (TimerText) TimerText->text = AwayTime::countdown(refillTime - currentTime);
}

void HintSystem::SaveTime() { kStored.recordNow(); }

void HintSystem::StartRefilling() {
    refill = true;
    currentTime = 0;
    SaveTime();
}

void HintSystem::StartRefilling(float timeWaited) {
    refill = true;
    currentTime = timeWaited;
}

void HintSystem::EndRefilling() {
    refill = false;
    currentTime = 0;
    // Filled before UpdateUI(), because refill is already false and an empty allowance would start
    // a new clock there.
    setHintsLeft(kFullAllowance);
    UpdateUI();
    lastTimeStep = 0;
    setWaitedTime(0);
}

void HintSystem::UpdateUI() {
    if (hintsText) hintsText->text = std::to_string(HintsLeft());
    // The refill test keeps a running clock from being restarted each time the text is written.
    if (HintsLeft() == 0 && !refill) StartRefilling();
}

void HintSystem::HintUsed() {
    // A call at zero leaves zero stored; going from 1 to 0 makes UpdateUI() start the clock.
    setHintsLeft(std::max(0, HintsLeft() - 1));
    UpdateUI();
}

void HintSystem::AdWatched() {
    setHintsLeft(kFullAllowance);
    if (refill) EndRefilling();
    UpdateUI();
}

ENGINE_REGISTER(HintSystem, eng::Behaviour) {
    type.field("adIcon", &HintSystem::adIcon);
    type.field("hintButton", &HintSystem::hintButton);
    type.field("hintsText", &HintSystem::hintsText);
    type.field("TimerText", &HintSystem::TimerText);
    type.field("refillTime", &HintSystem::refillTime);
    type.field("saveTimeStep", &HintSystem::saveTimeStep);
    type.field("currentTime", &HintSystem::currentTime);
    type.field("refill", &HintSystem::refill);
    type.op("HintUsed", &HintSystem::HintUsed);
    type.op("AdWatched", &HintSystem::AdWatched);
}

} // namespace game
