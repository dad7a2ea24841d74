#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class Level;
class Timer;

// The one controller of the chapter-1 play scene: picks the stored level, hears its
// win and fail, keeps the progress, answers the hint button and leads to the menu.
class GameManager : public eng::Behaviour {
public:
    static constexpr int kLastLevelIndex = 99;
    static constexpr int kRandomLevel = 100;

    std::vector<eng::Ref<Level>> _levels;
    eng::Ref<Level> level;
    eng::Ref<Timer> timer;
    bool useCustomLevel = false;
    int customLevel = 0;
    bool increased = false;
    bool clearedrestart = false;
    eng::Ref<eng::GameObject> chaptercomplete_Panel;
    bool doNothingOnTimeOut = false;

    static GameManager* Instance() { return instance.get(); }

    // Stored progress and the heart override of the next level start.
    static int CurrentLevel();
    static void setCurrentLevel(int index);
    static int HeartsCount();
    static void setHeartsCount(int count);
    static int overrideHearts();
    static void setOverrideHearts(int value);

    void Awake() override;
    void Start() override;

    void OnSubmitAnswer();
    void OnSubmitAnswer(int i);
    void LevelClear();
    void LevelFail();
    void LevelTimedOut();
    void DoNothingOnTimeOut(bool state);
    void OnRestart();
    void OnNextLevel();
    void OnMainMenu();
    void chapterclear();
    void OnShowHint();
    void OnShowHintTesting();
    void IncreaseMoves();
    void UpdateLevelTries();
    void ClearPrefs();
    void ShowBanner();

private:
    static eng::Ref<GameManager> instance;

    void pickLevel();
    int levelNumber() const { return CurrentLevel() + 1; }
    void reloadScene();
    void stopCountdown();
    eng::Routine loadMainMenuSoon();
};

} // namespace game
