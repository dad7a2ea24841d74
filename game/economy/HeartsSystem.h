#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Text;
}

namespace game {

// The chapter-1 stock of five hearts: lost tries spend it; at zero a 20-minute refill
// clock starts (or the stock refills at once when no video can be offered), and the
// clock counts the time away from the game too.
class HeartsSystem : public eng::Behaviour {
public:
    static constexpr int kFullStock = 5;

    eng::Ref<eng::Text> TimerText;
    eng::Ref<eng::GameObject> ShowAdButton;
    static constexpr float kRefillSeconds = 1200;
    float refillTime = kRefillSeconds;
    float saveTimeStep = 30;
    float currentTime = 0;
    float lastTimeStep = 0;
    bool refill = false;
    std::vector<eng::Ref<eng::GameObject>> hearts;
    eng::Ref<eng::Text> noHealthText, outOfHealthText, watchVideoForHealthText, noThanksText, closeAppText;

    static HeartsSystem* Instance() { return instance.get(); }

    // Stored values, read and written through on every access.
    static int HeartsLeft();
    static void setHeartsLeft(int hearts);
    static float waitedTime();
    static void setWaitedTime(float seconds);
    static std::string TimeRecorded();
    static void setTimeRecorded(const std::string& moment);
    static bool ShowHintPermission() { return HeartsLeft() > 0; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void HeartReduce();
    void AdWatched();
    void Heartsfill();
    void CloseApp();

private:
    static eng::Ref<HeartsSystem> instance;
    bool resumeAtStart_ = false;

    void UpdateUI();
    void StartRefilling();
    void StartRefilling(float timeWaited);
    void EndRefilling();
    void SaveTime();
    bool CompareTime();
    void SetTimeText();
    void rewindHeartTweens();
    // The icons light the stock only: those beyond it are hidden.
    void hideSpentIcons();
    void showAdButton(bool shown);
    eng::Routine TurnOnHearts();
    eng::Routine waitAndQuit();
};

} // namespace game
