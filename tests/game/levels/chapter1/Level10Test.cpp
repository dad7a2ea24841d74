/*
 * Plays Level10, where a drag counts as a move only if the matchstick on the first listed piece is
 * turned, and the attempt is judged once the allowed moves are used up. The tests turn the stick,
 * drag its holder into or beside the slot, and read moves, tries, hearts and panels. A counted
 * move locks counting for a second, so tests let 1.1 seconds pass where the next drag has to
 * count. A derived fixture takes the stick away and watches the error log.
 */
#include "game/levels/chapter1/Level10.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "tests/game/toolkit/DragStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Level 1 played as the turned-stick puzzle: one piece whose first child is the
// matchstick, and the place where the stick belongs.
class TurnedStick : public DragStage {
protected:
    TurnedStick() {
        eng::GameObject* o = scene.world.createObject("Level10", &scene.levels[0]->transform().parent()->transform(), true);
        o->setActive(false);
        level = o->addComponent<Level10>();
        scene.manager->_levels[0] = level;
        holder = piece("StickHolder", {-300, 0});
        // Being the holder's first child is what makes this object the stick that the level looks
        // at.
        stick = scene.world.createObject("Match", &holder->transform(), true);
        slot = place("Slot", {300, 0});
    }

    void play(int allowedMoves, int hearts = 5) { playWith({holder}, allowedMoves, hearts); }
    // The lists and the move limit are filled in before start(0). The call appends to them, so a
    // test uses it once; an empty list of pieces leaves the level with nothing to judge.
    void playWith(const std::vector<Dragger*>& pieces, int allowedMoves, int hearts = 5) {
        HeartsSystem::setHeartsLeft(hearts);
        for (Dragger* d : pieces) level->_draggers.push_back(d);
        level->_droppers.push_back(slot);
        level->allowedMoves = allowedMoves;
        scene.start(0);
        ASSERT_EQ(&scene.playedLevel(), level);
    }

    void turnStick(float degrees) { stick->transform().setLocalEulerAngles({0, 0, degrees}); }
    // The drag is relative and goes straight up, away from the slot, which lies 600 units to the
    // right of the holder's first position.
    void dropBesideTheSlot() { dragBy(holder, {0, 300}); }
    void dropIntoTheSlot() { dragOnto(holder, slot); }
    bool won() const { return scene.shown(scene.hud->winPanel); }
    bool failed() const { return scene.shown(scene.hud->failPanel); }

    Level10* level = nullptr;
    Dragger* holder = nullptr;
    eng::GameObject* stick = nullptr;
    Dropper* slot = nullptr;
};

struct TurnCase {
    const char* what;
    eng::Vec3 stickAngles;
    eng::Vec3 holderAngles;
    bool counts;
};

TEST_F(TurnedStick, ADragIsAMoveOnlyWhileTheStickIsTurnedAboutTheScreenAxis) {
    // The turn that counts is the stick's combined one: a straight stick on a holder turned by 90
    // counts, while a stick turned about the x or y axis alone does not.
    const TurnCase cases[] = {
        {"untouched stick", {0, 0, 0}, {0, 0, 0}, false},
        {"stick turned a quarter", {0, 0, 90}, {0, 0, 0}, true},
        {"stick turned a little the other way", {0, 0, -5}, {0, 0, 0}, true},
        {"stick turned and turned back", {0, 0, 0}, {0, 0, 0}, false},
        {"stick flipped about the vertical axis", {0, 180, 0}, {0, 0, 0}, false},
        {"stick tipped about the horizontal axis", {40, 0, 0}, {0, 0, 0}, false},
        {"whole piece turned, stick straight on it", {0, 0, 0}, {0, 0, 90}, true},
    };
    // Three rows count as moves, so a limit of 100 keeps the last-move judgement, and with it a
    // lost try or a win, out of the table.
    play(100);
    for (const TurnCase& c : cases) {
        stick->transform().setLocalEulerAngles(c.stickAngles);
        holder->transform().setLocalEulerAngles(c.holderAngles);
        const int movesBefore = level->movesMade();
        dropBesideTheSlot();
        EXPECT_EQ(level->movesMade() - movesBefore, c.counts ? 1 : 0) << c.what;
        // Waiting longer than the one-second lock lets the next row count on its own angles.
        scene.seconds(1.1f);
    }
    EXPECT_EQ(level->triesRemaining(), 5);
    EXPECT_FALSE(won());
}

TEST_F(TurnedStick, UnturnedStickInItsPlaceIsNotJudgedAndTurnedItWinsAtOnce) {
    play(1);
    dropIntoTheSlot();
    EXPECT_EQ(slot->currentDrag.get(), holder);
    EXPECT_EQ(level->movesMade(), 0);
    EXPECT_FALSE(won()) << "the place is filled, but no move was made";

    // A drag that did not count leaves the move lock open: turned, the same stick put
    // back in its place at once wins.
    turnStick(90);
    const eng::Vec2 inSlot = onScreen(anchoredOf(holder));
    // The path leads out of the slot and back to where it began, so the piece is dropped into the
    // slot a second time, now with the stick turned.
    drag(inSlot, {{0, 150}, {0, 300}, {0, 150}, {0, 0}});
    EXPECT_EQ(slot->currentDrag.get(), holder);
    EXPECT_TRUE(won());
    EXPECT_EQ(level->triesRemaining(), 5);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
}

TEST_F(TurnedStick, TurnedStickLeftOutOfItsPlaceCostsATryAndTheAttemptStartsOver) {
    play(1);
    turnStick(90);
    dropBesideTheSlot();
    EXPECT_FALSE(won());
    EXPECT_FALSE(failed());
    // The single allowed move was made and judged wrong, so the count is back at 0 for the new
    // attempt, while tries and hearts have both gone from 5 to 4.
    EXPECT_EQ(level->movesMade(), 0);
    EXPECT_EQ(level->triesRemaining(), 4);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 4);

    scene.seconds(1.1f);
    // The stick is not turned again here. An unturned one would not count and could not win, so
    // the win also shows that starting over leaves its angle alone.
    dropIntoTheSlot();
    EXPECT_TRUE(won());
    EXPECT_EQ(level->triesRemaining(), 4);
}

TEST_F(TurnedStick, CountedDragsWithinASecondCountOnce) {
    play(2);
    turnStick(90);
    dropBesideTheSlot();
    EXPECT_EQ(level->movesMade(), 1);

    // With two moves allowed, a second counted drag would be the last one and, out of place, would
    // cost a try. Half a second is still inside the lock, so neither happens.
    scene.seconds(0.5f);
    dropBesideTheSlot();
    EXPECT_EQ(level->movesMade(), 1) << "within a second of the counted move";
    EXPECT_EQ(level->triesRemaining(), 5) << "the uncounted drag is not the last allowed move";

    scene.seconds(1.1f);
    dropIntoTheSlot();
    EXPECT_TRUE(won()) << "the second counted move, with the stick in place";
}

TEST_F(TurnedStick, WrongMoveOnTheLastHeartFailsTheLevel) {
    play(1, 1);
    // With a video ready the empty stock offers it instead of refilling at once.
    scene.makeRewardedVideoReady();
    turnStick(90);
    dropBesideTheSlot();
    EXPECT_TRUE(failed());
    EXPECT_FALSE(won());
    // Play began with a single heart, so the one wrong move brings both tries and hearts to 0, and
    // the level fails instead of starting over.
    EXPECT_EQ(level->triesRemaining(), 0);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 0);
}

class StickMissing : public TurnedStick {
protected:
    // A turned stick dragged out of place: a move to count, if there were a stick.
    void expectNoMoveAndOneError(const char* what) {
        // Emptying the list first ties the expected single error to this drag and not to an
        // earlier call.
        errors.clear();
        turnStick(90);
        dropBesideTheSlot();
        EXPECT_EQ(level->movesMade(), 0) << what;
        EXPECT_EQ(level->triesRemaining(), 5) << what;
        EXPECT_FALSE(won()) << what;
        ASSERT_EQ(errors.size(), 1u) << what;
        EXPECT_NE(errors.front().find("no stick to judge"), std::string::npos) << what;
        scene.seconds(1.1f);
    }

    std::vector<std::string> errors;
    // The sink writes into errors through this, so errors has to stay declared before it: members
    // are destroyed in reverse order, and the sink is gone before the list. Each line is copied
    // into a string of its own.
    eng::ScopedLogSink sink{[this](eng::LogLevel severity, std::string_view line) {
        if (severity == eng::LogLevel::Error) errors.emplace_back(line);
    }};
};

TEST_F(StickMissing, ALevelWithoutAStickToJudgeSaysSoAndCountsNoMove) {
    Dragger* bare = piece("BareHolder", {-300, -300});
    playWith({}, 1);
    expectNoMoveAndOneError("no dragger listed");  // unguarded, no pieces at all would judge as solved
    // The piece is added to the running level directly, as playWith() would start the scene again.
    // The drag still moves the holder with its turned stick, but the first listed piece is now the
    // bare one, and that is what gets judged.
    level->_draggers.push_back(bare);
    expectNoMoveAndOneError("first dragger without a child");
}

// Type, fields and operation are looked up by text, so a missing registration would not stop the
// build and shows up here at run time.
TEST(Level10Registration, ScenesCreateItAsALevelWithItsMoveCounting) {
    const eng::TypeInfo* type = eng::TypeRegistry::instance().find("Level10");
    ASSERT_TRUE(type);
    auto made = type->create();
    EXPECT_TRUE(dynamic_cast<Level10*>(made.get()));
    for (const char* field : {"_draggers", "_droppers", "allowedMoves", "OnWinEvents"})
        EXPECT_TRUE(type->findField(field)) << field;
    EXPECT_TRUE(type->findOperation("IncreaseMoves", eng::ArgKind::None));
}

} // namespace
} // namespace game::testing
