/*
 * Checks how hearts and hints refill over 1200 seconds, both in a running scene and across time
 * away. The tests seed the stored stock, waited seconds and moment through HeartsSystem or
 * HintSystem, set the wall clock where time away matters, and then call scene.start, which credits
 * that time. Seeding has to come before start, or the credit is worked out from other values.
 * Afterwards they compare the live components of the scene with what is stored. An empty hearts
 * stock fills at once unless a rewarded video is ready, so tests that need a running hearts clock
 * make one ready first.
 */
#include "game/economy/AwayTime.h"
#include "game/economy/HeartsSystem.h"
#include "game/economy/HintSystem.h"
#include "tests/game/core/ChapterOneScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing {
namespace {

enum class Allowance { Hearts, Hints };

// Year and seconds are fixed, so a row's time away comes out in whole minutes.
eng::LocalDateTime on(int month, int day, int hour, int minute) { return {2026, month, day, hour, minute, 0}; }

// One return to the game: what was stored on leaving, the time on coming back, and the outcome.
// Either the stock is full at once, or the clock resumes at resumedAt and the stock stays empty.
struct RefillCase {
    const char* what;
    Allowance allowance;
    float waited;          // the stored refill seconds
    // Day, hour and minute without padding or month: "5-10-0" is the 5th at 10:00. Since the month
    // is not kept, a return on an earlier day number reads as a month turned.
    const char* recorded;  // the stored moment
    eng::LocalDateTime now;
    bool fullAtOnce;
    // Waited seconds plus seconds away, for example 600 + 300 = 900. Rows that fill at once leave
    // it 0 and it is not compared.
    float resumedAt;  // when not full at once
};

class RefillOnReturn : public ::testing::TestWithParam<RefillCase> {};

TEST_P(RefillOnReturn, TimeAwayIsCredited) {
    const RefillCase& c = GetParam();
    ChapterOneScene scene;
    const bool hearts = c.allowance == Allowance::Hearts;
    if (hearts) {
        scene.makeRewardedVideoReady();  // else an empty stock refills at once
        HeartsSystem::setHeartsLeft(0);
        HeartsSystem::setWaitedTime(c.waited);
        HeartsSystem::setTimeRecorded(c.recorded);
    } else {
        // No video is made ready on this side: the hints clock is expected to run without one.
        HintSystem::setHintsLeft(0);
        HintSystem::setWaitedTime(c.waited);
        HintSystem::setTimeRecorded(c.recorded);
    }
    eng::WallClock::instance().set(c.now);
    scene.start(0);

    // The stock and the stored seconds come from the static stores, the flag and the clock from
    // the component in the scene, so a mismatch between the two shows up.
    const int left = hearts ? HeartsSystem::HeartsLeft() : HintSystem::HintsLeft();
    const bool refilling = hearts ? scene.hearts->refill : scene.hints->refill;
    const float clock = hearts ? scene.hearts->currentTime : scene.hints->currentTime;
    const float stored = hearts ? HeartsSystem::waitedTime() : HintSystem::waitedTime();
    // A full stock must also stop the refill and clear the stored seconds, or the next return
    // would count from old ones. The stored moment is left unchecked here.
    if (c.fullAtOnce) {
        EXPECT_EQ(left, hearts ? 5 : 3) << c.what;
        EXPECT_FALSE(refilling) << c.what;
        EXPECT_EQ(stored, 0.f) << c.what;
        return;
    }
    EXPECT_EQ(left, 0) << c.what;
    EXPECT_TRUE(refilling) << c.what;
    // The tolerance leaves room for frames that run during start.
    EXPECT_NEAR(clock, c.resumedAt, 0.1f) << c.what;
    EXPECT_NEAR(stored, c.resumedAt, 0.1f) << c.what;
    // Resuming must store the new moment together with the new seconds. With the old moment kept,
    // the same minutes would be credited again on the next return.
    const std::string moment = hearts ? HeartsSystem::TimeRecorded() : HintSystem::TimeRecorded();
    EXPECT_EQ(moment, AwayTime::format(c.now)) << c.what;
}

// The rows sit on both sides of the 1200 second limit: 1000 + 180 = 1180 resumes, 1000 + 240 =
// 1240 fills. From 31 January 23:58 to 1 February 0:05 is 420 seconds, so 600 becomes 1020. A
// moment that is empty or cannot be read fills the stock, while waited seconds of 0 beside a
// readable moment still earn the time away.
INSTANTIATE_TEST_SUITE_P(
    Table, RefillOnReturn,
    ::testing::Values(
        RefillCase{"hearts: 600 + 300 resumes", Allowance::Hearts, 600, "5-10-0", on(3, 5, 10, 5), false, 900},
        RefillCase{"hearts: 600 + 660 is past 1200", Allowance::Hearts, 600, "5-10-0", on(3, 5, 10, 11), true, 0},
        RefillCase{"hints: 1000 + 180 resumes", Allowance::Hints, 1000, "3-14-30", on(3, 3, 14, 33), false, 1180},
        RefillCase{"hints: 1000 + 240 is past 1200", Allowance::Hints, 1000, "3-14-30", on(3, 3, 14, 34), true, 0},
        RefillCase{"month turned: 7 minutes from 31 January", Allowance::Hints, 600, "31-23-58", on(2, 1, 0, 5),
                   false, 1020},
        RefillCase{"clock set back the same day: nothing credited, nothing lost", Allowance::Hearts, 600, "5-10-30",
                   on(3, 5, 9, 0), false, 600},
        RefillCase{"clock set back to an earlier day: read as a month away", Allowance::Hints, 600, "20-10-0",
                   on(3, 5, 10, 0), true, 0},
        RefillCase{"hearts: unreadable moment", Allowance::Hearts, 600, "yesterday", on(3, 5, 10, 0), true, 0},
        RefillCase{"hints: no moment", Allowance::Hints, 600, "", on(3, 5, 10, 0), true, 0},
        RefillCase{"hearts: left before the first store, back 5 minutes later", Allowance::Hearts, 0, "5-10-0",
                   on(3, 5, 10, 5), false, 300},
        RefillCase{"hearts: left before the first store, back 45 minutes later", Allowance::Hearts, 0, "5-10-0",
                   on(3, 5, 10, 45), true, 0},
        RefillCase{"hints: left before the first store, back 3 minutes later", Allowance::Hints, 0, "3-14-30",
                   on(3, 3, 14, 33), false, 180}));

TEST(HeartsRefill, TheLogGivesTheTimeAwayInItsShortestForm) {
    ChapterOneScene scene;
    scene.makeRewardedVideoReady();
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference, so it has to be removed before the test
    // ends.
    const int sink = eng::Log::addSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    HeartsSystem::setHeartsLeft(0);
    HeartsSystem::setWaitedTime(600);
    HeartsSystem::setTimeRecorded("5-10-0");
    eng::WallClock::instance().set(on(3, 5, 10, 5));
    scene.start(0);
    eng::Log::removeSink(sink);
    // The whole line is compared, so the 300 seconds must be printed without decimals or trailing
    // zeros.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "off time added = 300"), lines.end());
}

// 600 + 600 is exactly 1200, which does not count as past the limit: the clock resumes at its end
// and the running refill then fills the stock. The new stored moment tells this path from an
// immediate fill.
TEST(HeartsRefill, ExactlyTheRefillTimeAwayResumesThenEndsOnTheFirstFrame) {
    ChapterOneScene scene;
    scene.makeRewardedVideoReady();
    HeartsSystem::setHeartsLeft(0);
    HeartsSystem::setWaitedTime(600);
    HeartsSystem::setTimeRecorded("5-10-0");
    eng::WallClock::instance().set(on(3, 5, 10, 10));
    scene.start(0);
    EXPECT_EQ(HeartsSystem::TimeRecorded(), "5-10-10");  // stored by the resume, not skipped
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
    EXPECT_EQ(HeartsSystem::waitedTime(), 0.f);
}

TEST(HeartsRefill, LastHeartWithAVideoReadyRunsTheClockAndStoresItEveryThirtySeconds) {
    ChapterOneScene scene;
    scene.makeRewardedVideoReady();
    HeartsSystem::setHeartsLeft(1);
    scene.start(0);
    scene.hearts->HeartReduce();
    EXPECT_TRUE(scene.shown(scene.hearts->ShowAdButton));
    EXPECT_TRUE(scene.hearts->refill);
    // 1199.5 seconds remain, and the display drops the fraction: 19 minutes 59.
    scene.seconds(0.5f);
    EXPECT_EQ(scene.hearts->TimerText->text, "19 : 59");
    // At 29.5 seconds nothing is stored yet; the next second passes the 30 second mark, and the
    // stored value is then about 30, not 30.5 rounded to the frame.
    scene.seconds(29);
    EXPECT_EQ(HeartsSystem::waitedTime(), 0.f);
    scene.seconds(1);
    EXPECT_NEAR(HeartsSystem::waitedTime(), 30, 0.1f);
    EXPECT_EQ(HeartsSystem::TimeRecorded(), "5-10-0");

    scene.hearts->AdWatched();  // a video watched during the refill
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
    EXPECT_FALSE(scene.hearts->refill);
    EXPECT_EQ(HeartsSystem::waitedTime(), 0.f);
    EXPECT_FALSE(scene.shown(scene.hearts->ShowAdButton));
}

TEST(HeartsRefill, FullStockComesBackIconByIcon) {
    ChapterOneScene scene;
    HeartsSystem::setHeartsLeft(1);
    scene.start(0);
    // Switched off by hand, so that each icon seen lit later was lit by the refill.
    for (auto& icon : scene.hearts->hearts) icon->setActive(false);
    scene.hearts->HeartReduce();  // no video: full again at once
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
    // The icons light from the last index down: after 0.12 seconds index 4 is on and index 3 still
    // off, and by 0.62 seconds index 0 is on too. The stock itself is already 5 before the first
    // icon lights.
    scene.seconds(0.12f);
    EXPECT_TRUE(scene.hearts->hearts[4]->activeSelf());
    EXPECT_FALSE(scene.hearts->hearts[3]->activeSelf());
    scene.seconds(0.5f);
    EXPECT_TRUE(scene.hearts->hearts[0]->activeSelf());
}

TEST(HeartsRefill, PanelIconsLightTheStockOnly) {
    ChapterOneScene scene;
    scene.makeRewardedVideoReady();  // the empty stock waits for the video or the clock
    HeartsSystem::setHeartsLeft(3);
    scene.start(0);
    scene.seconds(0.5f);
    auto lit = [&] {
        int count = 0;
        for (auto& icon : scene.hearts->hearts) count += icon->activeSelf();
        return count;
    };
    EXPECT_EQ(lit(), 3);
    // Each lost try costs one heart, so three of them take the stock from 3 to 0 and the icons
    // must follow.
    for (int i = 0; i < 3; ++i) scene.playedLevel().LoseTry();
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 0);
    EXPECT_TRUE(scene.shown(scene.hearts->ShowAdButton));
    EXPECT_EQ(lit(), 0);
}

TEST(HeartsRefill, StockNeverGoesBelowZero) {
    ChapterOneScene scene;
    scene.makeRewardedVideoReady();
    HeartsSystem::setHeartsLeft(1);
    scene.start(0);
    scene.hearts->HeartReduce();
    // The second call finds the stock already at 0 and must leave it there.
    scene.hearts->HeartReduce();
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 0);
}

TEST(HeartsRefill, CloseAppStoresTheRunningClock) {
    ChapterOneScene scene;
    scene.makeRewardedVideoReady();
    HeartsSystem::setHeartsLeft(0);
    HeartsSystem::setWaitedTime(390);
    HeartsSystem::setTimeRecorded("5-10-0");
    scene.start(0);
    scene.seconds(10);
    // The wall clock moves only after the scene has run, so the 7 minutes show in the stored
    // moment but are not added to the seconds: 390 + 10 = 400.
    eng::WallClock::instance().set(on(3, 5, 10, 7));
    scene.hearts->CloseApp();
    EXPECT_NEAR(HeartsSystem::waitedTime(), 400, 0.1f);
    EXPECT_EQ(HeartsSystem::TimeRecorded(), "5-10-7");
}

TEST(HintsRefill, ClockRunsOutToThreeHints) {
    ChapterOneScene scene;
    HintSystem::setHintsLeft(0);
    HintSystem::setWaitedTime(1000);
    HintSystem::setTimeRecorded("3-14-30");
    eng::WallClock::instance().set(on(3, 3, 14, 33));
    scene.start(0);
    EXPECT_EQ(scene.hints->hintsText->text, "0");
    // The return credits 180 seconds, giving 1180; the remaining 20 seconds run out within these
    // 21.
    scene.seconds(21);
    EXPECT_EQ(HintSystem::HintsLeft(), 3);
    EXPECT_EQ(scene.hints->hintsText->text, "3");
    EXPECT_EQ(HintSystem::waitedTime(), 0.f);
}

TEST(HintsRefill, VideoDuringTheRefillFillsTheAllowance) {
    ChapterOneScene scene;
    HintSystem::setHintsLeft(0);
    scene.start(0);
    ASSERT_TRUE(scene.hints->refill);
    // The argument is not the number of hints given: both the message and the stock come to 3.
    scene.hud->ShowHintAdText(2);
    EXPECT_EQ(scene.hud->hintAdText->text, "Well Done\nYou got 3 hints.");
    EXPECT_EQ(HintSystem::HintsLeft(), 3);
    EXPECT_FALSE(scene.hints->refill);
    EXPECT_EQ(scene.hints->hintsText->text, "3");
}

} // namespace
} // namespace game::testing
