/*
 * Runs one level from its start to its win or fail. Start takes the hearts left as the tries,
 * fills the HUD and starts the countdown. Wrong answers and used-up moves then go through LoseTry,
 * which lowers the level's own count and the heart stock together. The end is reported to
 * GameManager, either at once or by a routine after a delay. The static instance is the level that
 * started last.
 */
#include "game/core/Level.h"

#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/core/Timer.h"
#include "game/core/UiManager.h"
#include "game/economy/HeartsSystem.h"
#include "game/localisation/LabelWriter.h"
#include "game/localisation/LevelTextKeys.h"
#include "game/localisation/PraisePhrases.h"
#include "game/toolkit/Dragger.h"
#include "game/toolkit/Dropper.h"

#include <algorithm>

namespace game {
namespace {

// Our own praise for a level won in a language without praise phrases of its own.
constexpr const char* kDefaultWinTextKey = "UiWinDefault";

} // namespace

eng::Ref<Level> Level::instance;

// Hint has to be filled before Start, because WriteWinText copies it when winTexIsHint is set.
void Level::Awake() { getHintText(); }

void Level::Start() {
    instance = this;
    OnStartEvents.invoke();
    // Read after OnStartEvents, so hearts changed by a listener already count. The triesAllowed
    // set in the scene is replaced by this number.
    int hearts = HeartsSystem::HeartsLeft();
    triesAllowed = hearts;
    triesLeft = hearts;
    UiManager* hud = UiManager::Instance();
    if (hud) hud->InitHearts(hearts);
    if (hud && !mainAreaText.empty()) hud->WriteMainAreaText(mainAreaText, textWriteDelay);
    eng::Input::setAutorotateToLandscapeLeft(allowLandscape);
    eng::Input::setAutorotateToLandscapeRight(allowLandscape);
    GameManager* manager = GameManager::Instance();
    if (manager && manager->timer) manager->timer->StartTimer(timeAllowed);
    WriteWinText();
    // Set last, so a false from the scene or from an OnStartEvents listener does not outlast the
    // start.
    failOnTimeOut = true;
}

// Returns true once no try is left. From 3 tries the first call leaves 2, plays the loss on heart
// 2 (counted from zero) and returns false; the third call leaves 0 and returns true.
bool Level::LoseTry() {
    triesLeft -= 1;
    // A level started with no hearts, or a call after the last try, ends here with the HUD and the
    // heart stock untouched.
    if (triesLeft < 0) return true;
    UiManager* hud = UiManager::Instance();
    if (hud) hud->LooseHeart(triesLeft);
    if (HeartsSystem* hearts = HeartsSystem::Instance()) hearts->HeartReduce();
    if (hud && hud->inputField) hud->inputField->Clear();
    eng::Device::vibrate();
    return triesLeft == 0;
}

// Takes the count anew from the heart stock. triesAllowed keeps the number from the level start,
// which PerformFailActions works from.
void Level::UpdateTries() {
    triesLeft = HeartsSystem::HeartsLeft();
    if (UiManager* hud = UiManager::Instance()) hud->ShowHearts(triesLeft);
}

void Level::ReduceHeart() {
    if (!LoseTry()) return;
    if (GameManager* manager = GameManager::Instance()) manager->LevelFail();
}

void Level::PerformTimeOutActions() { OnTimeOut.invoke(); }

void Level::PerformFailActions() {
    OnFailEvents.invoke();
    GameManager::setOverrideHearts(1);
    // A level started without a heart left stores no count below zero.
    GameManager::setHeartsCount(std::max(0, triesAllowed - 1));
    // With triesAllowed at 3, a count of 2 is stored and the override stays 1. With 1 or 0 the
    // stored count is 0, and the override is taken back.
    if (GameManager::HeartsCount() == 0) GameManager::setOverrideHearts(0);
}

void Level::PerformWinEvents() {
    if (OnWinEventsDone) return;
    // Marked before the list runs, so a listener that calls this method again does not start the
    // list a second time.
    OnWinEventsDone = true;
    OnWinEvents.invoke();
}

void Level::WaitAndWin(float t) { StartRoutine(winAfter(t)); }

// The flag is read on both sides of the wait. If it turns true meanwhile, the guard in
// PerformWinEvents still keeps the events from running twice.
eng::Routine Level::winAfter(float t) {
    if (!performWinEventsAfterWinDelay) PerformWinEvents();
    co_await eng::WaitSeconds{t};
    if (performWinEventsAfterWinDelay) PerformWinEvents();
    if (GameManager* manager = GameManager::Instance()) manager->LevelClear();
}

void Level::WaitAndFail(float t) { StartRoutine(failAfter(t)); }

eng::Routine Level::failAfter(float t) {
    co_await eng::WaitSeconds{t};
    // Set before the call, so the flag already holds while the manager handles the fail.
    showFailPanel = true;
    if (GameManager* manager = GameManager::Instance()) manager->LevelFail();
}

// Counts at most one move a second, as allowIncMove stays false until the routine opens it again.
// With allowedMoves at 2, a solved puzzle wins on the first or second move; unsolved after the
// second, it costs a try and the count starts over.
void Level::IncreaseMoves() {
    if (!allowIncMove) return;
    allowIncMove = false;
    StartRoutine(allowMovesAfterASecond());
    currentMoves += 1;
    GameManager* manager = GameManager::Instance();
    if (currentMoves < allowedMoves && AnalyzeMatchPuzzle()) {
        if (manager) manager->LevelClear();
        return;
    }
    // Below the limit an unsolved puzzle simply goes on. A win on the last move leaves the counter
    // at the limit, so moves after it land above the limit and end here.
    if (currentMoves != allowedMoves) return;
    if (AnalyzeMatchPuzzle()) {
        if (manager) manager->LevelClear();
        return;
    }
    currentMoves = 0;
    if (LoseTry() && manager) manager->LevelFail();
}

eng::Routine Level::allowMovesAfterASecond() {
    co_await eng::WaitSeconds{1.f};
    allowIncMove = true;
}

bool Level::AnalyzeMatchPuzzle() const {
    const std::size_t pieces = _draggers.size();
    const std::size_t places = _droppers.size();
    // Without pieces, or with fewer pieces than places, the check passes at once.
    if (pieces == 0 || pieces < places) return true;
    // With pieces to spare, such as 3 for 2 places, the puzzle is solved when no piece is active
    // any more. An empty entry counts as inactive.
    if (pieces > places)
        return std::none_of(_draggers.begin(), _draggers.end(), [](const eng::Ref<Dragger>& piece) {
            return piece && piece->gameObject().activeSelf();
        });
    // With equal counts the lists are compared by index: an empty entry in _draggers means that
    // the place with the same index must stay empty. Which piece lies in a filled place does not
    // matter.
    for (std::size_t i = 0; i < pieces; ++i) {
        const bool placeHoldsPiece = _droppers[i] && _droppers[i]->currentDrag;
        const bool pieceExists = static_cast<bool>(_draggers[i]);
        if (placeHoldsPiece != pieceExists) return false;
    }
    return true;
}

void Level::WriteWinText() {
    UiManager* hud = UiManager::Instance();
    if (!hud || !hud->winText) return;
    eng::Text& label = *hud->winText;
    markPlayersLanguage(label);
    // The first source that applies is taken even if its text is empty. With winTexIsHint set and
    // Hint empty, winTextString is not tried and the default at the end fills the label.
    if (winTexIsHint) label.text = Hint;
    else if (!winTextString.empty()) label.text = winTextString;
    else if (winText) label.text = winText->text;
    else if (auto praise = PraisePhrases::pickPraisePhrase(GameServices::systemLanguage(), eng::Random::shared()))
        label.text = std::string(*praise);
    // The label keeps its text, but the win panel never shows an empty space.
    if (label.text.empty()) label.text = GameServices::localised(kDefaultWinTextKey);
}

// A key for the current level takes precedence over the scene's hintText. Hint is rebuilt on each
// call, so it follows a changed level or language.
std::string Level::getHintText() {
    Hint = hintText;
    if (auto key = LevelTextKeys::hintKeyFor(GameManager::CurrentLevel())) Hint = GameServices::localised(*key);
    return Hint;
}

ENGINE_REGISTER(Level, eng::Behaviour) {
    type.field("winText", &Level::winText);
    type.field("winTextString", &Level::winTextString);
    type.field("winTexIsHint", &Level::winTexIsHint);
    type.field("OnStartEvents", &Level::OnStartEvents);
    type.field("OnTimeOut", &Level::OnTimeOut);
    type.field("OnFailEvents", &Level::OnFailEvents);
    type.field("OnWinEvents", &Level::OnWinEvents);
    type.field("performWinEventsAfterWinDelay", &Level::performWinEventsAfterWinDelay);
    type.field("correctAnswer", &Level::correctAnswer);
    type.field("timeAllowed", &Level::timeAllowed);
    type.field("textWriteDelay", &Level::textWriteDelay);
    type.field("mainAreaText", &Level::mainAreaText);
    type.field("hintText", &Level::hintText);
    type.field("_draggers", &Level::_draggers);
    type.field("_droppers", &Level::_droppers);
    type.field("allowedMoves", &Level::allowedMoves);
    type.field("allowLandscape", &Level::allowLandscape);
    type.field("OnWinEventsDone", &Level::OnWinEventsDone);
    type.field("triesAllowed", &Level::triesAllowed);
    type.field("failOnTimeOut", &Level::failOnTimeOut);
    type.field("showFailPanel", &Level::showFailPanel);
    type.field("Hint", &Level::Hint);
    type.opNoArg("ReduceHeart", &Level::ReduceHeart);
    type.opNoArg("IncreaseMoves", &Level::IncreaseMoves);
    type.opNoArg("UpdateTries", &Level::UpdateTries);
    type.opNoArg("PerformWinEvents", &Level::PerformWinEvents);
    type.opNoArg("PerformFailActions", &Level::PerformFailActions);
    type.opNoArg("PerformTimeOutActions", &Level::PerformTimeOutActions);
    type.opNoArg("WriteWinText", &Level::WriteWinText);
    // The wrapper drops the bool, so a call by this name takes a try without reporting a fail;
    // ReduceHeart does both.
    type.call("LoseTry", [](Level& level) { level.LoseTry(); });
    type.opWith<float>("WaitAndWin", &Level::WaitAndWin);
    type.opWith<float>("WaitAndFail", &Level::WaitAndFail);
}

} // namespace game
