#include "game/economy/HintSystem.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/economy/AwayTime.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kHintsLeftKey = "HintsLeft";
constexpr const char* kWaitedTimeKey = "waitedTime";
constexpr const char* kTimeRecordedKey = "TimeRecorded";

} // namespace

eng::Ref<HintSystem> HintSystem::instance;

int HintSystem::HintsLeft() { return eng::Preferences::getInt(kHintsLeftKey, kFullAllowance); }
void HintSystem::setHintsLeft(int hints) { eng::Preferences::setInt(kHintsLeftKey, hints); }
float HintSystem::waitedTime() { return eng::Preferences::getFloat(kWaitedTimeKey, 0.f); }
void HintSystem::setWaitedTime(float seconds) { eng::Preferences::setFloat(kWaitedTimeKey, seconds); }
std::string HintSystem::TimeRecorded() { return eng::Preferences::getString(kTimeRecordedKey, ""); }
void HintSystem::setTimeRecorded(const std::string& moment) { eng::Preferences::setString(kTimeRecordedKey, moment); }

void HintSystem::Awake() {
    if (!instance) instance = this;
}

void HintSystem::Start() {
    if (waitedTime() > 0) {
        if (CompareTime()) EndRefilling();
        else StartRefilling(waitedTime());
    }
    UpdateUI();
}

// A stored moment that cannot be read counts as a refill complete: nobody waits for ever.
bool HintSystem::CompareTime() {
    auto away = AwayTime::secondsSince(TimeRecorded(), eng::WallClock::instance().now());
    if (!away) return true;
    if (*away + waitedTime() > refillTime) return true;
    setWaitedTime(static_cast<float>(waitedTime() + *away));
    return false;
}

void HintSystem::Update() {
    if (!refill) return;
    currentTime += eng::Time::delta();
    if (currentTime - lastTimeStep > saveTimeStep) {
        lastTimeStep = currentTime;
        setWaitedTime(currentTime);
        SaveTime();
    }
    if (currentTime > refillTime) EndRefilling();
    SetTimeText();
}

void HintSystem::SetTimeText() {
    if (TimerText) TimerText->text = AwayTime::countdown(refillTime - currentTime);
}

void HintSystem::SaveTime() { setTimeRecorded(AwayTime::format(eng::WallClock::instance().now())); }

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
    setHintsLeft(kFullAllowance);
    UpdateUI();
    lastTimeStep = 0;
    setWaitedTime(0);
}

void HintSystem::UpdateUI() {
    if (hintsText) hintsText->text = std::to_string(HintsLeft());
    if (HintsLeft() == 0 && !refill) StartRefilling();
}

void HintSystem::HintUsed() {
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
