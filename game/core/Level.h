#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class Dragger;
class Dropper;

// What every chapter-1 level has: the answer, the tries, the countdown, the question,
// the hint, the win text, the scene's event lists and the move counter of drag and
// matchstick puzzles. Level scripts derive from it.
class Level : public eng::Behaviour {
public:
    eng::Ref<eng::Text> winText;
    std::string winTextString;
    bool winTexIsHint = false;
    eng::EventList OnStartEvents;
    eng::EventList OnTimeOut;
    eng::EventList OnFailEvents;
    eng::EventList OnWinEvents;
    bool performWinEventsAfterWinDelay = false;
    bool OnWinEventsDone = false;
    int correctAnswer = 0;
    int triesAllowed = 5;
    float timeAllowed = 60;
    float textWriteDelay = 0;
    std::string mainAreaText;
    std::string hintText;
    std::vector<eng::Ref<Dragger>> _draggers;
    std::vector<eng::Ref<Dropper>> _droppers;
    int allowedMoves = 1;
    bool failOnTimeOut = true;
    bool allowLandscape = false;
    bool showFailPanel = false;
    std::string Hint;

    static Level* Instance() { return instance.get(); }

    void Awake() override;
    // The level start; level scripts that extend it call it first.
    void Start() override;
    virtual void IncreaseMoves();

    bool LoseTry();
    void UpdateTries();
    void ReduceHeart();
    void PerformTimeOutActions();
    void PerformFailActions();
    void PerformWinEvents();
    void WaitAndWin(float t);
    void WaitAndFail(float t);
    void WriteWinText();
    std::string getHintText();

    int triesRemaining() const { return triesLeft; }
    int movesMade() const { return currentMoves; }

protected:
    bool AnalyzeMatchPuzzle() const;

private:
    static eng::Ref<Level> instance;

    eng::Routine winAfter(float t);
    eng::Routine failAfter(float t);
    eng::Routine allowMovesAfterASecond();

    int triesLeft = 0;
    int currentMoves = 0;
    bool allowIncMove = true;
};

} // namespace game
