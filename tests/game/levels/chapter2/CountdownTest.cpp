// Level 167: three taps on the timer before its three-second countdown runs out.
#include "ChapterTwoStage.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/levels/chapter2/Logic167.h"

#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

constexpr eng::Vec2 kTimer{0, 0};
// The boxes are two units wide, so the timer covers x from -1 to 1 and the table from 2 to 4. A
// tap here hits a collider, but not the timer's.
constexpr eng::Vec2 kBeside{3, 0};

struct Countdown {
    Logic167* script = nullptr;
    eng::Text* clock = nullptr;
    eng::GameObject *timer = nullptr, *broken = nullptr;
};

// Builds the level with the timer whole and its broken form hidden. The references are assigned
// before any frame runs; the objects belong to the stage's world.
Countdown countdown(ChapterTwoStage& stage) {
    Countdown c;
    c.script = stage.world.createObject("Level")->addComponent<Logic167>();
    c.clock = stage.world.createObject("Clock")->addComponent<eng::Text>();
    c.clock->text = "0:03";
    c.timer = stage.world.createObject("Timer");
    c.timer->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
    c.broken = stage.world.createObject("TimerBreak");
    c.broken->setActive(false);
    eng::GameObject* beside = stage.world.createObject("Table");
    beside->transform().setPosition({kBeside.x, kBeside.y, 0});
    beside->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
    c.script->Clock = c.clock;
    c.script->Timer = c.timer;
    c.script->TimerBreak = c.broken;
    return c;
}

struct Tap {
    float at;  // seconds after the level opened
    eng::Vec2 where = kTimer;
};

// The half added before the cast rounds to the nearest frame, so a product that lands just under a
// whole number does not lose one. 3.85 s is frame 231. The stage's seconds() rounds the same way.
int framesAt(float seconds) { return static_cast<int>(seconds / ChapterTwoStage::kFrame + 0.5f); }

// Taps one frame long at the given moments, then frames run up to `until` frames after
// the level opened.
void tapAt(ChapterTwoStage& stage, const std::vector<Tap>& taps, int until) {
    // Times are counted from the call, not from the previous tap. A tap uses two frames, so taps
    // at 0.5 s and 1 s run 30 frames, then 2, then 28. Taps must be in order and at least two
    // frames apart, and `until` must not fall before the last one ends, or the moments slip.
    auto& device = ChapterTwoStage::device();
    int now = 0;
    for (const Tap& t : taps) {
        stage.frames(framesAt(t.at) - now);
        device.press(ChapterTwoStage::screenOf(t.where));
        stage.frames(1);
        device.release();
        stage.frames(1);
        now = framesAt(t.at) + 2;
    }
    stage.frames(until - now);
}

// The first frame past the countdown: the stage has no scene list to load the level
// again, so the missed countdown is read in the one frame the game plays before its
// reload.
const int kFirstFramePastCountdown = framesAt(Logic167::kCountdown) + 1;

TEST(Countdown, ThreeTapsOnTheTimerWithinTheCountdownBreakItAndWinAtNineSeconds) {
    struct Case {
        const char* what;
        std::vector<Tap> taps;
        bool wins;
    } const cases[] = {
        {"three quick taps", {{0.5f}, {1}, {1.5f}}, true},
        {"the third tap just in time", {{1}, {2}, {3.85f}}, true},
        {"two taps", {{0.5f}, {1}}, false},
        {"no tap", {}, false},
        {"three taps beside the timer", {{0.5f, kBeside}, {1, kBeside}, {1.5f, kBeside}}, false},
        {"four taps: the fourth finds no timer", {{0.5f}, {1}, {1.5f}, {2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Countdown cd = countdown(stage);
        tapAt(stage, c.taps, kFirstFramePastCountdown);
        EXPECT_EQ(stage.health->Health, c.wins ? 5 : 4) << "a missed countdown costs one heart";
        EXPECT_EQ(stage.overlay(), !c.wins);
        EXPECT_EQ(cd.broken->activeSelf(), c.wins);
        EXPECT_EQ(cd.timer->activeSelf(), !c.wins);
        // The third tap hides the timer, so a fourth finds nothing to hit and the count cannot
        // pass kTaps.
        EXPECT_LE(cd.script->count, Logic167::kTaps);
        if (!c.wins) continue;
        // The level has already run to one frame past the countdown, so only the rest of the time
        // to kWinAt is waited for. The first check falls just under 0.2 s early and the second one
        // frame after the winning moment.
        stage.seconds(Logic167::kWinAt - Logic167::kCountdown - 0.2f);
        EXPECT_FALSE(stage.congratulated()) << "not before nine seconds";
        stage.seconds(0.2f);
        EXPECT_TRUE(stage.congratulated());
        EXPECT_TRUE(stage.nextOpen());
        EXPECT_EQ(stage.health->Health, 5);
    }
}

// Each reading is taken shortly after a digit should have changed. With no tap made, the digit is
// 3 less the whole seconds gone: 1.2 s shows 2 and 3.2 s shows 0. At 6 s the same sum would be
// below zero, so the clock must hold at 0.
TEST(Countdown, TheClocksLastDigitCountsThreeTwoOneZeroAndThenStays) {
    ChapterTwoStage stage;
    Countdown cd = countdown(stage);
    const struct {
        float at;
        const char* shown;
    } readings[] = {{0.1f, "0:03"}, {1.2f, "0:02"}, {2.2f, "0:01"}, {3.2f, "0:00"}, {6, "0:00"}};
    float now = 0;
    for (const auto& r : readings) {
        stage.seconds(r.at - now);
        now = r.at;
        EXPECT_EQ(cd.clock->text, r.shown) << "at " << r.at << " s";
    }
}

TEST(Countdown, TheCountdownWaitsWhileTheHintIsRead) {
    ChapterTwoStage stage;
    Countdown cd = countdown(stage);
    eng::GameObject* hint = stage.world.createObject("HintPanel");
    hint->setActive(false);
    stage.frame->HintPanel = hint;
    stage.seconds(1.5f);
    EXPECT_EQ(cd.clock->text, "0:02");
    hint->setActive(true);
    // Ten seconds is longer than both the countdown and the nine seconds to the win, so a timer
    // that ran on behind the hint would show in the clock or in the hearts.
    stage.seconds(10);
    EXPECT_EQ(cd.clock->text, "0:02");
    EXPECT_EQ(stage.health->Health, 5) << "no heart lost while the hint is open";
    hint->setActive(false);
    tapAt(stage, {{0.1f}, {0.3f}, {0.5f}}, framesAt(1));
    EXPECT_TRUE(cd.broken->activeSelf());
    // The time that counts is 1.5 s before the hint and 1 s after it, 2.5 s in all. This wait ends
    // 0.1 s short of kWinAt, and the next one passes it by 0.1 s.
    stage.seconds(Logic167::kWinAt - 2.5f - 0.1f);
    EXPECT_FALSE(stage.congratulated()) << "the hint's time does not count towards the nine seconds";
    stage.seconds(0.2f);
    EXPECT_TRUE(stage.congratulated());
    EXPECT_EQ(stage.health->Health, 5);
}

} // namespace
} // namespace game
