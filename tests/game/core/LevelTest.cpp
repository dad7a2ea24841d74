/*
 * Checks how a level spends hearts and tries, counts moves, judges drag puzzles and picks the text
 * of the win panel. Most tests play a ChapterOneScene and set hearts, preferences, language or
 * puzzle pieces before start, because the level reads them when it begins. The puzzle table is the
 * exception: it builds a bare world and calls the judgement directly. Hearts live in two places,
 * the stored stock and the running level's tries, and the tests check that both move together and
 * agree with the hearts on the HUD.
 */
#include "game/core/Level.h"

#include "engine/device/Device.h"
#include "game/localisation/PraisePhrases.h"
#include "game/toolkit/Dragger.h"
#include "game/toolkit/Dropper.h"
#include "tests/game/core/ChapterOneScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing {
namespace {

class LevelTries : public ::testing::Test {
protected:
    // The stock must be set before start, which copies it into the level's allowed tries.
    void startWithHearts(int stock) {
        HeartsSystem::setHeartsLeft(stock);
        scene.start(0);
    }
    ChapterOneScene scene;
};

TEST_F(LevelTries, LevelStartTakesTheHeartsLeftAndShowsThem) {
    startWithHearts(3);
    EXPECT_EQ(scene.playedLevel().triesAllowed, 3);
    EXPECT_EQ(scene.playedLevel().triesRemaining(), 3);
    EXPECT_EQ(scene.heartsShown(), 3);
    // Indexes 2 and 3 are the third and fourth hearts, the two sides of the boundary for a stock
    // of three.
    EXPECT_TRUE(scene.hud->hearts[2]->activeSelf());
    EXPECT_FALSE(scene.hud->hearts[3]->activeSelf());
}

TEST_F(LevelTries, EveryLostTryCostsAStoredHeartUntilNoTryIsLeft) {
    scene.makeRewardedVideoReady();  // so the empty stock waits for the video or the clock
    startWithHearts(3);
    Level& level = scene.playedLevel();
    scene.hud->inputField->setText("12");
    // The counter is read through a static function, so the test compares against its value at
    // this point instead of expecting it to start from zero.
    const int vibrations = eng::Device::vibrationCount();

    // LoseTry() returns whether the tries have run out. From three hearts it gives false with two
    // left, false with one left and true with none.
    EXPECT_FALSE(level.LoseTry());
    // The heart that fades is the last one still shown: dropping from three to two plays the tween
    // at index 2 and leaves index 1 alone.
    EXPECT_TRUE(scene.failTween(2).isPlaying());
    EXPECT_FALSE(scene.failTween(1).isPlaying());
    EXPECT_EQ(scene.hud->inputField->text(), "");
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 2);
    EXPECT_FALSE(level.LoseTry());
    EXPECT_TRUE(level.LoseTry());
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 0);
    EXPECT_TRUE(scene.shown(scene.hearts->ShowAdButton));
    EXPECT_EQ(eng::Device::vibrationCount(), vibrations + 3);

    // Called again with nothing left, it still reports true but takes no heart and does not
    // vibrate, so the count stays at three above the start.
    EXPECT_TRUE(level.LoseTry());
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 0);
    EXPECT_EQ(eng::Device::vibrationCount(), vibrations + 3);
}

TEST_F(LevelTries, LastHeartWithNoVideoRefillsAtOnceAndTheLevelGoesOn) {
    startWithHearts(1);
    // Returns false although the last heart was just spent, because the refill to five happens
    // within the call and the level receives the new tries as well.
    EXPECT_FALSE(scene.playedLevel().LoseTry());
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
    EXPECT_EQ(scene.playedLevel().triesRemaining(), 5);
    EXPECT_FALSE(scene.shown(scene.hearts->ShowAdButton));
    // The HUD shows the refilled stock: five hearts, none of them fading as lost.
    scene.frames(30);
    EXPECT_EQ(scene.heartsShown(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(scene.failTween(i).isPlaying()) << i;
    // The first heart is the one that was lost, so its child must be back at its origin and not
    // left where a tween may have moved it.
    EXPECT_EQ(scene.hud->hearts[0]->transform().children().front()->localPosition(), (eng::Vec3{0, 0, 0}));
}

TEST_F(LevelTries, LevelStartedWithNoHeartStoresNoNegativeCount) {
    scene.makeRewardedVideoReady();
    startWithHearts(0);
    scene.manager->LevelTimedOut();
    // The fallback of -9 is never a real count, so a key that was not written can be told from a
    // stored 0. Taking a heart from an empty stock must not store -1.
    EXPECT_EQ(eng::Preferences::getInt("HeartsCount", -9), 0);
    EXPECT_EQ(eng::Preferences::getInt("overrideHearts", -9), 0);
}

// What a failed level leaves in the preferences: the count is one below the starting hearts, and
// the override is 1 while hearts remain and 0 once none do. Starting with three stores 1 and 2;
// starting with one stores 0 and 0.
struct OverrideCase {
    int startHearts;
    int storedOverride, storedCount;
};

class HeartOverride : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(HeartOverride, FailStoresOneHeartFewerThanTheLevelStartedWith) {
    ChapterOneScene scene;
    HeartsSystem::setHeartsLeft(GetParam().startHearts);
    scene.start(0);
    scene.manager->LevelFail();
    EXPECT_EQ(eng::Preferences::getInt("overrideHearts", -9), GetParam().storedOverride);
    EXPECT_EQ(eng::Preferences::getInt("HeartsCount", -9), GetParam().storedCount);
}

INSTANTIATE_TEST_SUITE_P(Table, HeartOverride,
                         ::testing::Values(OverrideCase{3, 1, 2}, OverrideCase{5, 1, 4}, OverrideCase{1, 0, 0}));

// The HUD shows the stock the level plays with, whatever count an earlier level stored.
struct StoredCountCase {
    int storedCount, stock;
};

class HeartOverrideAtStart : public ::testing::TestWithParam<StoredCountCase> {};

TEST_P(HeartOverrideAtStart, NextStartClearsTheOverrideAndShowsTheStock) {
    ChapterOneScene scene;
    // Leaves the preferences as an earlier failed level would, with a count that disagrees with
    // the real stock. After start the HUD must follow the stock and the override must be cleared.
    eng::Preferences::setInt("overrideHearts", 1);
    eng::Preferences::setInt("HeartsCount", GetParam().storedCount);
    HeartsSystem::setHeartsLeft(GetParam().stock);
    scene.start(0);
    EXPECT_EQ(scene.heartsShown(), GetParam().stock);
    EXPECT_EQ(eng::Preferences::getInt("overrideHearts", -9), 0);
}

// The two numbers differ in each row, so the hearts shown reveal which one was used: with 2 stored
// and a stock of 3, three must appear.
INSTANTIATE_TEST_SUITE_P(Table, HeartOverrideAtStart,
                         ::testing::Values(StoredCountCase{2, 3}, StoredCountCase{4, 5}, StoredCountCase{-1, 5}));

// A drag puzzle of one piece and one place: solved once the place holds the piece.
class MoveCounting : public ::testing::Test {
protected:
    // The move limit and the puzzle lists are filled in before start, so the level begins with one
    // piece, one place and two allowed moves.
    MoveCounting() {
        Level* level = scene.levels[0];
        level->allowedMoves = 2;
        piece = scene.world.createObject("Piece")->addComponent<Dragger>();
        place = scene.world.createObject("Place")->addComponent<Dropper>();
        level->_draggers = {piece};
        level->_droppers = {place};
        scene.start(0);
    }
    // Sets both links by hand, place to piece and piece to place, in place of a real drag.
    void dropPieceOnPlace() {
        place->currentDrag = piece;
        piece->currentDropper = place;
    }
    ChapterOneScene scene;
    Dragger* piece = nullptr;
    Dropper* place = nullptr;
};

TEST_F(MoveCounting, SolvedBeforeTheLastAllowedMoveWinsAtOnce) {
    dropPieceOnPlace();
    // This is move one of two: the puzzle is judged on a counted move without waiting for the
    // limit.
    scene.manager->IncreaseMoves();
    EXPECT_TRUE(scene.shown(scene.hud->winPanel));
    EXPECT_EQ(GameManager::CurrentLevel(), 1);
}

TEST_F(MoveCounting, UnsolvedAtTheLastAllowedMoveStartsAnewAndCostsATry) {
    scene.manager->IncreaseMoves();
    // Waits out the one second in which a further move would be ignored.
    scene.seconds(1.1f);
    EXPECT_EQ(scene.playedLevel().movesMade(), 1);
    scene.manager->IncreaseMoves();
    // The second move reaches the limit with the place still empty, so the counter returns to 0
    // and the attempt costs one of the five tries, but the level goes on.
    EXPECT_EQ(scene.playedLevel().movesMade(), 0);
    EXPECT_EQ(scene.playedLevel().triesRemaining(), 4);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 4);
    EXPECT_FALSE(scene.shown(scene.hud->winPanel));
}

TEST_F(MoveCounting, ASecondMoveWithinOneSecondIsNotCounted) {
    scene.manager->IncreaseMoves();
    scene.seconds(0.5f);
    scene.manager->IncreaseMoves();
    EXPECT_EQ(scene.playedLevel().movesMade(), 1);
    // 1.1 seconds after the first move but only 0.6 after the ignored one. That this move counts
    // shows the ignored move did not restart the waiting time.
    scene.seconds(0.6f);
    scene.manager->IncreaseMoves();
    EXPECT_EQ(scene.playedLevel().movesMade(), 0);  // the second counted move ended the attempt
}

// Opens the judgement of the pieces to the table below.
class JudgedLevel : public Level {
public:
    using Level::AnalyzeMatchPuzzle;
};

// One board and its verdict. The three lists hold indexes into the pieces or places, so their
// entries must stay below the matching count.
struct PuzzleCase {
    const char* what;
    int pieces, places;
    std::vector<int> occupiedPlaces;  // places that hold a piece
    std::vector<int> missingPieces;   // list entries left empty
    std::vector<int> hiddenPieces;    // pieces whose object is inactive
    bool solved;
};

class MatchPuzzle : public ::testing::TestWithParam<PuzzleCase> {};

// Pieces are added before places, since an occupied place takes its piece from the level's list.
TEST_P(MatchPuzzle, Judgement) {
    const PuzzleCase& c = GetParam();
    eng::World world;
    auto* level = world.createObject("Level")->addComponent<JudgedLevel>();
    for (int i = 0; i < c.pieces; ++i) {
        auto* piece = world.createObject("Piece")->addComponent<Dragger>();
        if (std::ranges::count(c.hiddenPieces, i)) piece->gameObject().setActive(false);
        // The piece's object is created either way; for a missing piece only the list entry is
        // null.
        level->_draggers.push_back(std::ranges::count(c.missingPieces, i) ? nullptr : piece);
    }
    for (int i = 0; i < c.places; ++i) {
        auto* place = world.createObject("Place")->addComponent<Dropper>();
        // Occupied places all receive the first piece, as the verdict depends on whether a place
        // holds something and not on which piece it is. A row with occupied places therefore needs
        // at least one piece and must not list piece 0 as missing.
        if (std::ranges::count(c.occupiedPlaces, i)) place->currentDrag = level->_draggers.front().get();
        level->_droppers.push_back(place);
    }
    EXPECT_EQ(level->AnalyzeMatchPuzzle(), c.solved) << c.what;
}

// With equal counts, place i must be occupied exactly when piece i exists: a missing piece 1 wants
// place 1 empty. With more pieces than places, filling the places is not enough: three pieces on
// two full places stay unsolved while pieces 0 and 1 are active, whereas two hidden pieces count
// as solved.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchPuzzle,
    ::testing::Values(PuzzleCase{"no pieces", 0, 2, {}, {}, {}, true},
                      PuzzleCase{"every place occupied", 3, 3, {0, 1, 2}, {}, {}, true},
                      PuzzleCase{"one place empty", 3, 3, {0, 2}, {}, {}, false},
                      PuzzleCase{"empty place where the piece is missing", 2, 2, {0}, {1}, {}, true},
                      PuzzleCase{"occupied place where the piece is missing", 2, 2, {0, 1}, {1}, {}, false},
                      PuzzleCase{"surplus piece still on the board", 3, 2, {0, 1}, {}, {2}, false},
                      PuzzleCase{"every surplus piece removed", 2, 1, {}, {}, {0, 1}, true},
                      PuzzleCase{"fewer pieces than places", 1, 3, {}, {}, {}, true}));

// The sources in order of precedence: the scene hint if the flag is set, the level's own string,
// the level's label, then praise or the scene's text depending on the language.
struct WinTextCase {
    const char* what;
    bool winTexIsHint;
    const char* winTextString;
    const char* levelLabel;  // null: the level has no win label
    eng::Language language;
    const char* expected;    // null: one of the language's praise phrases
};

class WinText : public ::testing::TestWithParam<WinTextCase> {};

TEST_P(WinText, FirstRuleThatAppliesWins) {
    const WinTextCase& c = GetParam();
    ChapterOneScene scene;
    // Set before start, because the win text is already chosen when start returns.
    scene.services().systemLanguage().set(c.language);
    Level* level = scene.levels[53];  // level 54 keeps its scene hint
    level->winTexIsHint = c.winTexIsHint;
    level->winTextString = c.winTextString;
    if (c.levelLabel) {
        level->winText = scene.world.createObject("LevelWinLabel", nullptr, true)->addComponent<eng::Text>();
        level->winText->text = c.levelLabel;
    }
    scene.start(53);
    const std::string shown = scene.hud->winText->text;
    if (c.expected) {
        EXPECT_EQ(shown, c.expected) << c.what;
    } else {
        // Which phrase appears is not fixed, so any from the list will do. The list is kept in a
        // variable so that the iterator found and end() belong to the same range.
        auto phrases = PraisePhrases::praisePhrases(c.language);
        EXPECT_NE(std::ranges::find(phrases, shown), phrases.end()) << c.what << ": " << shown;
    }
}

// The first row fills all the sources and the hint wins; later rows take away the winner so that
// the next source shows. English and Russian end in praise, French and Korean in the scene's text.
INSTANTIATE_TEST_SUITE_P(
    Table, WinText,
    ::testing::Values(
        WinTextCase{"hint first", true, "explained", "label", eng::Language::English, "scene hint 54"},
        WinTextCase{"hint in any language", true, "", nullptr, eng::Language::French, "scene hint 54"},
        WinTextCase{"own string before the label", false, "explained", "label", eng::Language::English, "explained"},
        WinTextCase{"the level's label", false, "", "label", eng::Language::English, "label"},
        WinTextCase{"praise in English", false, "", nullptr, eng::Language::English, nullptr},
        WinTextCase{"praise in Russian", false, "", nullptr, eng::Language::Russian, nullptr},
        WinTextCase{"French keeps the scene text", false, "", nullptr, eng::Language::French, "scene win text"},
        WinTextCase{"Korean keeps the scene text", false, "", nullptr, eng::Language::Korean, "scene win text"}));

// The win panel never shows an empty space: a scene label left empty gets our own
// praise in the player's language (English outside the thirteen).
TEST(WinTextFallback, AnEmptySceneLabelGetsOurOwnPraise) {
    struct Case {
        eng::Language language;
        const char* expected;
    };
    // French has its own phrase, while Korean falls back to the English one. A new scene for each
    // language keeps the first result out of the second.
    for (const Case& c : {Case{eng::Language::French, "Bravo !"}, Case{eng::Language::Korean, "Well done!"}}) {
        ChapterOneScene scene;
        scene.services().systemLanguage().set(c.language);
        scene.hud->winText->text.clear();
        scene.start(53);
        EXPECT_EQ(scene.hud->winText->text, c.expected);
    }
}

} // namespace
} // namespace game::testing
