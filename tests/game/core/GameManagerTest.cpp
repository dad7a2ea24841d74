/*
 * Drives the game manager through a ChapterOneScene and checks the results a player or the stored
 * state would show: panels, hearts, hints, the current level and the analytics events. A test
 * usually sets its preconditions, calls start with the stored level index, then types, presses
 * buttons or lets seconds pass. Stored indexes run from 0 to 99, while the level label and the
 * event names count from 1, so index 4 reads as level 5. Hearts, hints and the current level are
 * reached through static functions, next to the objects the scene holds.
 */
#include "game/core/GameManager.h"

#include "tests/game/core/ChapterOneScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing {
namespace {

// A missing key makes at() throw and a value of another type makes std::get throw, so a wrongly
// shaped event fails the test instead of yielding a default.
int valueOf(const eng::AnalyticsEvent& event, const std::string& key) { return std::get<int>(event.values.at(key)); }

TEST(GameManagerStart, PlaysTheStoredLevelAndAnnouncesIt) {
    ChapterOneScene scene;
    scene.start(4);
    EXPECT_EQ(scene.manager->level.get(), scene.levels[4]);
    EXPECT_TRUE(scene.levels[4]->gameObject().activeSelf());
    EXPECT_FALSE(scene.levels[5]->gameObject().activeSelf());
    EXPECT_EQ(scene.hud->LevelText->text, "Level05");
    EXPECT_EQ(scene.timer->timerText->text, "00:59");
    // ASSERT stops the test here on a mismatch, because the next line reads events[0] and must not
    // run on an empty list.
    ASSERT_EQ(scene.eventNames(), std::vector<std::string>{"Level 5 Started"});
    EXPECT_EQ(valueOf(scene.events[0], "Level Started"), 5);
}

TEST(GameManagerStart, StoredHundredPlaysAndStoresARandomLevel) {
    ChapterOneScene scene;
    // 100 is one past the last index and asks for a random level. The pick can't be predicted, so
    // the test reads back the stored index, checks its range and then that the level being played
    // is the same one.
    scene.start(100);
    const int index = GameManager::CurrentLevel();
    EXPECT_GE(index, 0);
    EXPECT_LE(index, 99);
    EXPECT_EQ(scene.manager->level.get(), scene.levels[index]);
}

TEST(GameManagerStart, StoredLevelOutsideTheChapterIsReportedAndKeptInRange) {
    ChapterOneScene scene;
    // Unlike 100, a value further out is not replaced by a random level: 250 is brought down to
    // the last index, 99.
    scene.start(250);
    EXPECT_EQ(GameManager::CurrentLevel(), 99);
    EXPECT_EQ(scene.manager->level.get(), scene.levels[99]);
}

// Starts level index 0 with three hearts. The stock is set before start because the level takes
// its number of tries from it at that moment.
class SubmitAnswer : public ::testing::Test {
protected:
    SubmitAnswer() {
        HeartsSystem::setHeartsLeft(3);
        scene.start(0);  // the answer is 7
    }
    void type(const std::string& text) {
        scene.hud->inputField->setText(text);
        scene.hud->OnSubmitAnswer();
    }
    ChapterOneScene scene;
};

TEST_F(SubmitAnswer, TypedRightAnswerWins) {
    // Enters the answer through the digit key, whereas type() writes the field directly.
    scene.hud->OnClickDigitButton(7);
    scene.hud->OnSubmitAnswer();
    EXPECT_TRUE(scene.shown(scene.hud->winPanel));
    EXPECT_EQ(GameManager::CurrentLevel(), 1);
}

TEST_F(SubmitAnswer, TypedWrongAnswerCostsAHeartAndEndsTheLevel) {
    // A wrong typed answer ends the level at once, even though two of the three hearts remain.
    type("8");
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 2);
    EXPECT_TRUE(scene.shown(scene.hud->failPanel));
    EXPECT_EQ(scene.eventNames().back(), "Level 1 Failed");
    EXPECT_EQ(valueOf(scene.events.back(), "Level Failed"), 1);
}

TEST_F(SubmitAnswer, TypedTextThatIsNoWholeNumberChangesNothing) {
    // Besides the empty field, the texts cover a digit followed by a letter, a sign without digits
    // and a number too large for a 32-bit int. Hearts are compared after the loop, so a single
    // text judged as a wrong answer would show as fewer than three.
    for (const char* text : {"", "7a", "-", "99999999999"}) {
        scene.hud->inputField->setText(text);
        scene.manager->OnSubmitAnswer();
    }
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 3);
    EXPECT_FALSE(scene.shown(scene.hud->failPanel));
    EXPECT_FALSE(scene.shown(scene.hud->winPanel));
}

TEST_F(SubmitAnswer, FixedWrongAnswerOnlyCostsAHeartWhileTriesRemain) {
    // The overload that takes the answer as a number treats a mistake more mildly than the typed
    // one: 8 takes the stock from 3 to 2 but leaves the level open, so 7 can still win it.
    scene.manager->OnSubmitAnswer(8);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 2);
    EXPECT_FALSE(scene.shown(scene.hud->failPanel));
    scene.manager->OnSubmitAnswer(7);
    EXPECT_TRUE(scene.shown(scene.hud->winPanel));
}

TEST(LevelClear, WinAdvancesTheStoredLevelOnceAndStopsTheCountdown) {
    ChapterOneScene scene;
    scene.start(4);
    scene.manager->LevelClear();
    // The repeated call must change nothing: the stored index goes from 4 to 5 and not on to 6.
    scene.manager->LevelClear();
    EXPECT_EQ(GameManager::CurrentLevel(), 5);
    EXPECT_TRUE(scene.shown(scene.hud->winPanel));
    EXPECT_FALSE(scene.timer->run);
    ASSERT_EQ(scene.eventNames().at(1), "Level 5 Completed");
    // This value is the zero-based index, 4, although the event's name says 5; the started, failed
    // and restart events carry the one-based number in both places.
    EXPECT_EQ(valueOf(scene.events.at(1), "Level Complete"), 4);
}

TEST(LevelClear, LastLevelShowsTheChapterPanelOnlyAndChapterClearStartsOver) {
    ChapterOneScene scene;
    scene.start(99);
    // Winning index 99 has no next level to store, so the index stays at 99 and no completed event
    // follows the started one. Only chapterclear() below sets the index back to 0.
    scene.manager->LevelClear();
    EXPECT_TRUE(scene.shown(scene.manager->chaptercomplete_Panel));
    EXPECT_FALSE(scene.shown(scene.hud->winPanel));
    EXPECT_EQ(GameManager::CurrentLevel(), 99);
    EXPECT_EQ(scene.eventNames(), std::vector<std::string>{"Level 100 Started"});
    scene.seconds(61);
    EXPECT_FALSE(scene.shown(scene.hud->failPanel)) << "the countdown does not run out under the panel";
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);

    scene.manager->chapterclear();
    EXPECT_EQ(GameManager::CurrentLevel(), 0);
    EXPECT_TRUE(scene.shown(scene.hud->loadingPanel));
}

TEST(Restart, AfterAWinReplaysTheWonLevel) {
    ChapterOneScene scene;
    scene.start(4);
    scene.manager->LevelClear();
    // The win stored 5, so replaying the won level means stepping back to 4. A second restart has
    // no win to undo and must not step back to 3.
    scene.manager->OnRestart();
    EXPECT_EQ(GameManager::CurrentLevel(), 4);
    EXPECT_EQ(scene.eventNames().back(), "Level 5 Restart");
    EXPECT_EQ(valueOf(scene.events.back(), "Level Restart"), 5);
    scene.manager->OnRestart();  // the win is undone only once
    EXPECT_EQ(GameManager::CurrentLevel(), 4);
}

TEST(TimeOut, ALostLevelDoesNotRunOutASecondTime) {
    ChapterOneScene scene;
    scene.start(0);
    scene.hud->inputField->setText("3");
    scene.manager->OnSubmitAnswer();
    // Both ASSERTs make sure the level is already lost, at a cost of one heart from five, before
    // the clock is given time to run out.
    ASSERT_TRUE(scene.shown(scene.hud->failPanel));
    ASSERT_EQ(HeartsSystem::HeartsLeft(), 4);
    scene.seconds(61);
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 4);
    const auto names = scene.eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Level 1 Failed"), 1);
}

TEST(TimeOut, CostsAHeartAndFailsTheLevel) {
    ChapterOneScene scene;
    scene.levels[0]->timeAllowed = 1;
    scene.start(0);
    // Slightly more than the one second allowed, so that the countdown has surely ended.
    scene.seconds(1.1f);
    EXPECT_TRUE(scene.shown(scene.hud->failPanel));
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 4);
    EXPECT_EQ(scene.eventNames().back(), "Level 1 Failed");
}

TEST(TimeOut, DoNothingOnTimeOutRunsOnlyTheLevelsOwnTimeOut) {
    ChapterOneScene scene;
    scene.levels[0]->timeAllowed = 1;
    scene.start(0);
    scene.manager->DoNothingOnTimeOut(true);
    scene.seconds(1.1f);
    // The countdown did end, which shows that the missing panel and the untouched hearts come from
    // the switch and not from time still being left.
    EXPECT_FALSE(scene.timer->run);
    EXPECT_FALSE(scene.shown(scene.hud->failPanel));
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
}

// The countdown holds while a panel that blocks play is up, and goes on once it closes.
TEST(TimeOut, TheCountdownHoldsBehindAPanelThatBlocksPlay) {
    ChapterOneScene scene;
    scene.levels[0]->timeAllowed = 2;
    scene.timer->holdWhileShown = {scene.hud->hintAdPanel, scene.hearts->ShowAdButton};
    scene.start(0);
    for (const eng::Ref<eng::GameObject>& panel : scene.timer->holdWhileShown) {
        panel->setActive(true);
        // Three seconds exceed the two allowed, so a countdown running behind either panel would
        // fail the level here.
        scene.seconds(3);
        EXPECT_TRUE(scene.timer->run);
        EXPECT_FALSE(scene.shown(scene.hud->failPanel));
        EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
        panel->setActive(false);
    }
    // Enough to use up the full two seconds, even if none of them had passed before the panels
    // went up.
    scene.seconds(2.1f);
    EXPECT_TRUE(scene.shown(scene.hud->failPanel));
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 4);
}

class HintButton : public ::testing::Test {
protected:
    // Sets the stock and clicks the hint button. The scene is started on the first call only, so a
    // later press in the same test continues the running level with a new stock.
    void press(int hintsLeft) {
        HintSystem::setHintsLeft(hintsLeft);
        if (!started) scene.start(0);
        started = true;
        scene.manager->OnShowHint();
    }
    ChapterOneScene scene;
    bool started = false;
};

TEST_F(HintButton, WithHintsLeftShowsTheHintAndSpendsOne) {
    press(3);
    EXPECT_TRUE(scene.shown(scene.hud->hintPanel));
    EXPECT_EQ(scene.hud->hintText->text, "Count the legs.");
    EXPECT_EQ(HintSystem::HintsLeft(), 2);
    EXPECT_EQ(scene.hints->hintsText->text, "2");
    EXPECT_EQ(scene.eventNames().back(), "Level 1 Hint clicked");
}

TEST_F(HintButton, TheLastHintStartsTheRefillClock) {
    press(1);
    EXPECT_TRUE(scene.shown(scene.hud->hintPanel));
    EXPECT_EQ(HintSystem::HintsLeft(), 0);
    EXPECT_TRUE(scene.hints->refill);
    // Day, hour and minute without leading zeros: the fifth at 10:00, when the last hint was
    // spent. The waited time starts from zero with it.
    EXPECT_EQ(HintSystem::TimeRecorded(), "5-10-0");
    EXPECT_EQ(HintSystem::waitedTime(), 0.f);
}

TEST_F(HintButton, NoHintAndNoVideoRefillsWithoutShowingAHint) {
    // With neither a hint nor a video to offer, the click itself refills the stock to three and
    // shows no panel. The next click then spends one, leaving two.
    press(0);
    EXPECT_FALSE(scene.shown(scene.hud->hintPanel));
    EXPECT_FALSE(scene.shown(scene.hud->hintAdPanel));
    EXPECT_EQ(HintSystem::HintsLeft(), 3);
    EXPECT_FALSE(scene.hints->refill);

    // Calls the manager directly, since press() would overwrite the refilled stock.
    scene.manager->OnShowHint();
    EXPECT_TRUE(scene.shown(scene.hud->hintPanel));
    EXPECT_EQ(HintSystem::HintsLeft(), 2);
}

TEST_F(HintButton, NoHintWithAVideoReadyOffersTheVideo) {
    scene.makeRewardedVideoReady();
    press(0);
    EXPECT_TRUE(scene.shown(scene.hud->hintAdPanel));
    EXPECT_TRUE(AdLaunchScript::Instance->hintpanelopened);
    EXPECT_EQ(HintSystem::HintsLeft(), 0);
}

// After the reward the panel no longer says there are no hints; opened again it does.
TEST_F(HintButton, TheRewardReplacesTheNoHintsOfferUntilThePanelOpensAgain) {
    scene.makeRewardedVideoReady();
    auto label = [&](const char* name) {
        auto* text = scene.world.createObject(name, &scene.hud->hintAdPanel->transform(), true)->addComponent<eng::Text>();
        return eng::Ref<eng::Text>(text);
    };
    scene.hud->noHintText = label("Title");
    scene.hud->noHintAdText = label("Message");
    press(0);
    // Choice 2 is the reward: it adds three hints to the empty stock and writes the message.
    scene.hud->ShowHintAdText(2);
    EXPECT_EQ(HintSystem::HintsLeft(), 3);
    EXPECT_EQ(scene.hud->hintAdText->text, "Well Done\nYou got 3 hints.");
    EXPECT_FALSE(scene.hud->noHintText->gameObject().activeSelf());
    EXPECT_FALSE(scene.hud->noHintAdText->gameObject().activeSelf());

    scene.hud->hintAdPanel->setActive(false);
    // Spends the three rewarded hints, so the panel is opened again from an empty stock.
    for (int i = 0; i < 3; ++i) scene.manager->OnShowHint();
    press(0);
    EXPECT_TRUE(scene.shown(scene.hud->hintAdPanel));
    EXPECT_TRUE(scene.hud->noHintText->gameObject().activeSelf());
    EXPECT_EQ(scene.hud->hintAdText->text, "");
}

} // namespace
} // namespace game::testing
