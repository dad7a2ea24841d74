#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class Text;
}

namespace game {

// The chapter-1 allowance of three hints: each hint shown spends one; at zero a
// 20-minute refill clock starts, which counts the time away from the game too.
class HintSystem : public eng::Behaviour {
public:
    static constexpr int kFullAllowance = 3;

    eng::Ref<eng::GameObject> adIcon;
    eng::Ref<eng::GameObject> hintButton;
    eng::Ref<eng::Text> hintsText;
    eng::Ref<eng::Text> TimerText;
    static constexpr float kRefillSeconds = 1200;
    float refillTime = kRefillSeconds;
    float saveTimeStep = 30;
    float currentTime = 0;
    float lastTimeStep = 0;
    bool refill = false;

    static HintSystem* Instance() { return instance.get(); }

    // Stored values, read and written through on every access.
    static int HintsLeft();
    static void setHintsLeft(int hints);
    static float waitedTime();
    static void setWaitedTime(float seconds);
    static std::string TimeRecorded();
    static void setTimeRecorded(const std::string& moment);
    static bool ShowHintPermission() { return HintsLeft() > 0; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void HintUsed();
    void AdWatched();

private:
    static eng::Ref<HintSystem> instance;

    void UpdateUI();
    void StartRefilling();
    void StartRefilling(float timeWaited);
    void EndRefilling();
    void SaveTime();
    bool CompareTime();
    void SetTimeText();
};

} // namespace game
