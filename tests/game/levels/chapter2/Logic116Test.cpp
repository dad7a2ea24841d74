/*
 * Checks the pickle jar level, where hot water loosens a lid that is too tight to open. Kitchen
 * builds the jar, its lid and the two taps, and the tests carry the jar under a tap, hold it there
 * for a time and tap the lid. Warmth gathers over several stays under the hot tap, and cold water
 * undoes it. loose() and opened() show the state of the lid, while the active water, steam and
 * pickles show what the player sees. A tap on a loose lid opens the jar, and the win comes after
 * kWinDelay.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic116.h"

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kJar{1.5f, -1};
constexpr eng::Vec2 kLidOnJar{0, 0.8f};
// The taps stand 1.4 apart, so a jar 0.7 to the right of the hot one, at x -1.05, is midway
// between them, and neither may run there.
constexpr eng::Vec2 kHot{-1.75f, 0.75f};
constexpr eng::Vec2 kCold{-0.35f, 0.75f};
// Both spots lie 1.25 below their taps. The table shows that the water no longer runs when the jar
// is 2.75 below the hot one.
constexpr eng::Vec2 kUnderHot{-1.75f, -0.5f};
constexpr eng::Vec2 kUnderCold{-0.35f, -0.5f};

struct Kitchen {
    Kitchen() {
        jar = stage.thing("Jar", kJar, 0.5f);
        lid = stage.thing("Lid", kJar + kLidOnJar, 0.3f, jar);
        steam = stage.thing("Steam", {1.5f, 0.4f}, 0, jar);
        pickles = stage.thing("Pickles", {1.5f, 0.3f}, 0, jar);
        hotTap = stage.thing("HotTap", kHot, 0);
        coldTap = stage.thing("ColdTap", kCold, 0);
        hotWater = stage.thing("HotWater", {kHot.x, -0.5f}, 0);
        coldWater = stage.thing("ColdWater", {kCold.x, -0.5f}, 0);
        logic = stage.script<Logic116>([&](Logic116& l) {
            l.Jar = jar;
            l.Lid = lid;
            l.HotTap = hotTap;
            l.ColdTap = coldTap;
            l.HotWater = hotWater;
            l.ColdWater = coldWater;
            l.Steam = steam;
            l.Pickles = pickles;
        });
    }
    // Carries the jar by its body to `to` and keeps it there `seconds` before letting go.
    void keepJarAt(eng::Vec2 to, float seconds) {
        // The jar's place is read afresh, so calls can follow one another from wherever it was
        // last let go.
        const eng::Vec2 from = DragLevelStage::at(*jar);
        stage.press(from);
        for (int i = 1; i <= 10; ++i) stage.moveTo(from + (to - from) * (i / 10.f));
        stage.seconds(seconds);
        stage.release();
    }
    void tapLid() { stage.tapOn(*lid); }

    DragLevelStage stage;
    eng::GameObject *jar, *lid, *steam, *pickles, *hotTap, *coldTap, *hotWater, *coldWater;
    Logic116* logic = nullptr;
};

// Time and place must both be right: 1.6 seconds under the hot tap loosens the lid and 1 second
// does not, while 2 seconds anywhere else in the table does nothing for it.
TEST(Level116, OnlyHotWaterRunningOverTheJarLongEnoughLoosensTheLid) {
    struct Case {
        const char* what;
        eng::Vec2 at;
        float seconds;
        bool hotRuns, coldRuns, loose;
    };
    const Case cases[] = {
        {"under the hot tap, long enough", kUnderHot, 1.6f, true, false, true},
        {"under the hot tap, too briefly", kUnderHot, 1.f, true, false, false},
        {"just off to the side of the hot stream", {kHot.x + 0.7f, -0.5f}, 2, false, false, false},
        {"far below the hot tap", {kHot.x, -2.f}, 2, false, false, false},
        {"above the hot tap", {kHot.x, 1.1f}, 2, false, false, false},
        {"under the cold tap", kUnderCold, 2, false, true, false},
        {"left on the counter", kJar, 2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kitchen k;
        // The carry is written out instead of calling keepJarAt, because the water and the steam
        // have to be checked before the finger lifts.
        const eng::Vec2 from = DragLevelStage::at(*k.jar);
        k.stage.press(from);
        for (int i = 1; i <= 10; ++i) k.stage.moveTo(from + (c.at - from) * (i / 10.f));
        k.stage.seconds(c.seconds);
        EXPECT_EQ(k.hotWater->activeSelf(), c.hotRuns);
        EXPECT_EQ(k.coldWater->activeSelf(), c.coldRuns);
        EXPECT_EQ(k.logic->loose(), c.loose);
        EXPECT_EQ(k.steam->activeSelf(), c.loose) << "a warm lid steams";
        k.stage.release();
        EXPECT_FALSE(k.hotWater->activeSelf() || k.coldWater->activeSelf()) << "the taps stop when it is let go";
        // Tapping in every case shows that a tight lid stays shut, and the wait after it is long
        // enough for a win to appear.
        k.tapLid();
        k.stage.seconds(1.2f);
        EXPECT_EQ(k.logic->opened(), c.loose);
        EXPECT_EQ(k.pickles->activeSelf(), c.loose);
        EXPECT_EQ(k.stage.congratulated(), c.loose);
    }
}

TEST(Level116, ATightLidOnlyWobblesAndTheJarCannotBeOpenedByForce) {
    Kitchen k;
    k.tapLid();
    k.stage.frames(3);
    // Only a turn away from 0 is asked for, so the wobble's size and direction are free to change.
    EXPECT_NE(k.lid->transform().eulerAngles().z, 0) << "it wobbles";
    k.stage.seconds(Logic116::kWobbleTime + 0.1f);
    EXPECT_NEAR(k.lid->transform().eulerAngles().z, 0, 1e-4f) << "and settles";
    for (int i = 0; i < 10; ++i) k.tapLid();
    k.stage.seconds(3);
    EXPECT_FALSE(k.logic->opened());
    EXPECT_FALSE(k.stage.congratulated());
}

TEST(Level116, WarmTheLidThenTapItAndThePicklesAreWonASecondLater) {
    Kitchen k;
    // Either stay of 0.8 seconds is too short alone, but together they make the 1.6 that is enough
    // in the table. The half second off to the side between them must not cool the lid.
    k.keepJarAt(kUnderHot, 0.8f);
    k.keepJarAt({-2.4f, -1}, 0.5f);
    k.keepJarAt(kUnderHot, 0.8f);
    EXPECT_TRUE(k.logic->loose()) << "the warmth of two short rinses adds up";
    k.tapLid();
    EXPECT_TRUE(k.pickles->activeSelf());
    EXPECT_FALSE(k.steam->activeSelf());
    // A closed lid sits 0.8 from the jar's centre, so more than 0.9 means that it has moved off.
    EXPECT_GT((DragLevelStage::at(*k.lid) - DragLevelStage::at(*k.jar)).length(), 0.9f) << "the lid is off";
    EXPECT_TRUE(k.stage.winsAfter(Logic116::kWinDelay));
}

TEST(Level116, ColdWaterShrinksAWarmLidTightAgain) {
    Kitchen k;
    k.keepJarAt(kUnderHot, 1.6f);
    // Without a loose lid first, the checks below would pass for the wrong reason, so the test
    // stops here.
    ASSERT_TRUE(k.logic->loose());
    k.keepJarAt(kUnderCold, 0.1f);
    EXPECT_FALSE(k.logic->loose());
    EXPECT_FALSE(k.steam->activeSelf());
    k.tapLid();
    k.stage.seconds(1.5f);
    EXPECT_FALSE(k.stage.congratulated());
}

TEST(Level116, TheJarIsCarriedByItsLidWithoutJumpingAndStaysOnTheScreen) {
    Kitchen k;
    // The lid is 0.8 above the jar's centre. The jar has to keep that distance to the finger, so a
    // finger moved by -0.5 moves the jar by -0.5.
    const eng::Vec2 grip = DragLevelStage::at(*k.lid);
    k.stage.press(grip);
    k.stage.moveTo(grip + eng::Vec2{-0.5f, 0});
    EXPECT_NEAR(DragLevelStage::at(*k.jar).x, kJar.x - 0.5f, 1e-3f);
    EXPECT_NEAR(DragLevelStage::at(*k.jar).y, kJar.y, 1e-3f) << "held by the lid, the jar does not jump to the finger";
    // Far beyond the corner, so both coordinates must stop at their limits.
    k.stage.moveTo({9, -9});
    EXPECT_NEAR(DragLevelStage::at(*k.jar).x, Logic116::kRight, 1e-3f);
    EXPECT_NEAR(DragLevelStage::at(*k.jar).y, Logic116::kBottom, 1e-3f);
    k.stage.release();
    k.keepJarAt(kUnderHot, 1.6f);
    const eng::Vec2 lid = DragLevelStage::at(*k.lid);
    // The lid is loose by now and the press lands on it, so only the movement tells this from the
    // tap that opens the jar.
    k.stage.dragSmoothly(lid, lid + eng::Vec2{1, 0});
    EXPECT_FALSE(k.logic->opened()) << "carried by the lid is not a twist";
}

} // namespace
} // namespace game
