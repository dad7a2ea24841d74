// The chapter-2 levels answered with right and wrong buttons: the colour of the pressed
// answer, when the frame hears of it, and what else each level does meanwhile (clocks,
// a box to push aside, a slide to the second screen).
#include "ChapterTwoStage.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/chapter2/Logic110.h"
#include "game/levels/chapter2/Logic121.h"
#include "game/levels/chapter2/Logic125.h"
#include "game/levels/chapter2/Logic185.h"
#include "game/levels/chapter2/Logic188.h"
#include "game/levels/chapter2/Logic189.h"
#include "game/levels/chapter2/Logic193.h"

#include <cmath>
#include <functional>

namespace game {
namespace {

using testing::ChapterTwoStage;

constexpr eng::Color kGreen{0, 1, 0, 1};
constexpr eng::Color kRed{1, 0, 0, 1};
// These differ from the pure colours above on purpose of the comparison: a level that painted with
// a fixed green or red instead of its own fields would fail its row.
constexpr eng::Color kSceneGreen{0.2f, 0.8f, 0.3f, 1};
constexpr eng::Color kSceneRed{0.9f, 0.2f, 0.2f, 1};

// An answer button with an image and a label, selected as the event system selects
// the button whose click it handles.
struct Answer {
    eng::Image* image = nullptr;
    eng::Text* label = nullptr;
};

// Call this before a level's right or wrong handler. The handlers take no argument, so the
// selected object is what tells them which button was pressed. A second call makes a new button
// and moves the selection to it.
Answer pressedAnswer(ChapterTwoStage& stage) {
    eng::GameObject* o = stage.world.createObject("Answer", nullptr, true);
    Answer a{o->addComponent<eng::Image>(), nullptr};
    a.label = stage.world.createObject("Label", &o->transform(), true)->addComponent<eng::Text>();
    eng::EventSystem::current()->setSelectedGameObject(o);
    return a;
}

// One row of the table the first two tests run through: how to build the level, how to answer it,
// and what should follow. A winDelay of 0 means the congratulation is expected as soon as the
// handler returns, without a frame in between.
struct Level {
    const char* name;
    std::function<eng::Behaviour*(ChapterTwoStage&)> make;
    std::function<void(eng::Behaviour&)> right, wrong;
    bool labelColoured;    // the label, not the image, takes the colour
    eng::Color green, red;
    float winDelay;
    bool opensNext;
};

template <class Script>
std::function<void(eng::Behaviour&)> on(void (Script::*op)()) {
    // Wraps a handler of one script so that rows of different scripts share a type. The cast is
    // unchecked, so a row's make must build the same Script whose handlers it names, as
    // plain<Logic193> goes with &Logic193::OnRight.
    return [op](eng::Behaviour& b) { (static_cast<Script&>(b).*op)(); };
}

// Besides the colours this level gets a Box, which boxLevel later takes back out of the script to
// add a collider.
eng::Behaviour* with188(ChapterTwoStage& stage) {
    auto* s = stage.world.createObject("Level")->addComponent<Logic188>();
    s->green = kSceneGreen;
    s->red = kSceneRed;
    s->Box = stage.world.createObject("Box");
    return s;
}

eng::Behaviour* with110(ChapterTwoStage& stage) {
    auto* s = stage.world.createObject("Level")->addComponent<Logic110>();
    s->green = kSceneGreen;
    s->red = kSceneRed;
    return s;
}

// For scripts with green and red fields; they are filled before the first frame runs. Rows built
// this way expect the scene colours.
template <class Script>
eng::Behaviour* coloured(ChapterTwoStage& stage) {
    auto* s = stage.world.createObject("Level")->addComponent<Script>();
    s->green = kSceneGreen;
    s->red = kSceneRed;
    return s;
}

// Leaves the script's fields as they are, so rows built this way expect the pure colours.
template <class Script>
eng::Behaviour* plain(ChapterTwoStage& stage) {
    return stage.world.createObject("Level")->addComponent<Script>();
}

// To add a level, add a row; the loops pick it up. The row for 185 differs most: it wins at once
// and opens no next level, so the test expects the background to stay.
const Level kLevels[] = {
    {"193", plain<Logic193>, on(&Logic193::OnRight), on(&Logic193::OnWrong), false, kGreen, kRed, 1, true},
    {"188", with188, on(&Logic188::OnRightAnswer), on(&Logic188::OnWrongAnswer), true, kSceneGreen, kSceneRed, 1, true},
    {"189", plain<Logic189>, on(&Logic189::OnRight), on(&Logic189::OnWrong), false, kGreen, kRed, 0, true},
    {"110", with110, on(&Logic110::OnRightAnswer), on(&Logic110::OnWrongAnswer), true, kSceneGreen, kSceneRed, 1, true},
    {"125", coloured<Logic125>, on(&Logic125::OnRightAnswer), on(&Logic125::OnWrongAnswer), false, kSceneGreen, kSceneRed, 1, true},
    {"121", coloured<Logic121>, on(&Logic121::OnRightAnswer), on(&Logic121::OnWrongAnswer), false, kSceneGreen, kSceneRed, 1, true},
    {"185", plain<Logic185>, on(&Logic185::OnRightAnswer), on(&Logic185::OnWrongAnswer), false, kGreen, kRed, 0, false},
};

eng::Color colourOf(const Answer& a, bool label) { return label ? a.label->color : a.image->color; }

TEST(RightOrWrong, ARightAnswerTurnsGreenAndReachesTheFrameOnTime) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.name);
        ChapterTwoStage stage;
        eng::Behaviour* script = level.make(stage);
        stage.frames(1);
        Answer a = pressedAnswer(stage);
        // Taken before the answer is given, to prove afterwards that the handler painted the image
        // or the label but not both.
        const eng::Color untouched = colourOf(a, !level.labelColoured);
        level.right(*script);
        EXPECT_EQ(colourOf(a, level.labelColoured), level.green);
        EXPECT_EQ(colourOf(a, !level.labelColoured), untouched) << "the other part keeps its colour";
        // Brackets the delay: for 1 second it looks at 0.9 and again at 1.1. Rows without a delay
        // skip this, as 0 - 0.1 would be a negative wait.
        if (level.winDelay > 0) {
            stage.seconds(level.winDelay - 0.1f);
            EXPECT_FALSE(stage.congratulated()) << "before its delay";
            stage.seconds(0.2f);
        }
        EXPECT_TRUE(stage.congratulated());
        EXPECT_TRUE(stage.overlay());
        EXPECT_EQ(stage.nextOpen(), level.opensNext);
        EXPECT_EQ(stage.background(), !level.opensNext) << "a congratulation without next leaves the frame";
        EXPECT_EQ(stage.health->Health, 5);
    }
}

TEST(RightOrWrong, AWrongAnswerTurnsRedCostsAHeartAndTheButtonsStayOpen) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.name);
        ChapterTwoStage stage;
        eng::Behaviour* script = level.make(stage);
        stage.frames(1);
        Answer a = pressedAnswer(stage);
        level.wrong(*script);
        EXPECT_EQ(colourOf(a, level.labelColoured), level.red);
        EXPECT_EQ(stage.health->Health, 4);
        EXPECT_TRUE(stage.overlay());
        EXPECT_FALSE(stage.congratulated());
        EXPECT_FALSE(stage.nextOpen());
        // The same button is still selected, so this is a repeated wrong press: hearts go from 5
        // to 4 to 3.
        level.wrong(*script);
        EXPECT_EQ(stage.health->Health, 3) << "still taking answers";
    }
}

TEST(RightOrWrong, AWrongAnswerAfterTheRightOneStillCostsAHeart) {
    ChapterTwoStage stage;
    auto* script = plain<Logic189>(stage);
    stage.frames(1);
    pressedAnswer(stage);
    static_cast<Logic189*>(script)->OnRight();
    // A fresh button is selected for the wrong answer. Level 189 wins without delay, so the heart
    // is lost after the congratulation is already due.
    pressedAnswer(stage);
    static_cast<Logic189*>(script)->OnWrong();
    EXPECT_EQ(stage.health->Health, 4);
}

TEST(RightOrWrong, OnceTheBadgeIsPressedTheTilesCostNothingMore) {
    ChapterTwoStage stage;
    auto* script = static_cast<Logic125*>(coloured<Logic125>(stage));
    stage.frames(1);
    pressedAnswer(stage);
    script->OnRightAnswer();
    // The right answer is given twice, so a repeated press is covered as well: it must neither
    // cancel the win nor keep it from arriving within 1.1 seconds.
    script->OnRightAnswer();
    Answer tile = pressedAnswer(stage);
    // The tile is made after the right answer, and its colour is noted before the wrong one, so
    // any painting by OnWrongAnswer would show.
    const eng::Color before = tile.image->color;
    script->OnWrongAnswer();
    EXPECT_EQ(tile.image->color, before);
    EXPECT_EQ(stage.health->Health, 5);
    stage.seconds(1.1f);
    EXPECT_TRUE(stage.congratulated());
    EXPECT_TRUE(stage.nextOpen());
}

// The turn of a hand about the depth axis, in degrees, clockwise negative.
float turnOf(const eng::Ref<eng::GameObject>& hand) {
    // Turns the up vector with the hand and measures where it ends. A quarter turn clockwise takes
    // (0, 1) to (1, 0), and atan2(-1, 0) gives -90. Results stay within -180 to 180, so 240
    // degrees clockwise reads as +120.
    eng::Vec3 r = hand->transform().localRotation() * eng::Vec3{0, 1, 0};
    return std::atan2(-r.x, r.y) * 180.f / 3.14159265f;
}

// The pointers lead to the script's own fields, so they hold only while the script lives. The
// first index is the clock, the second the hand, from the fastest (0) to the slowest (2).
struct Clocks {
    Logic193* script = nullptr;
    eng::Ref<eng::GameObject>* hands[4][3];
};

Clocks clocks(ChapterTwoStage& stage) {
    Clocks c;
    c.script = stage.world.createObject("Level")->addComponent<Logic193>();
    Logic193& s = *c.script;
    // Gathers the twelve fields in a grid so that one loop can create the hands and the tests can
    // address them by number.
    eng::Ref<eng::GameObject>* all[4][3] = {
        {&s.cs1, &s.cm1, &s.ch1}, {&s.cs2, &s.cm2, &s.ch2}, {&s.cs3, &s.cm3, &s.ch3}, {&s.cs4, &s.cm4, &s.ch4}};
    for (int clock = 0; clock < 4; ++clock)
        for (int hand = 0; hand < 3; ++hand) {
            *all[clock][hand] = stage.world.createObject("Hand");
            c.hands[clock][hand] = all[clock][hand];
        }
    // Runs only after the hands are in place, so the script has them from its first frame on.
    stage.frames(1);
    return c;
}

TEST(FourClocks, EveryHandTurnsItsOwnStepAtEachTickAndTicksAreASecondApart) {
    ChapterTwoStage stage;
    Clocks c = clocks(stage);
    stage.seconds(0.9f);
    EXPECT_NEAR(turnOf(*c.hands[0][0]), 0, 0.01f) << "no tick within the first second";
    stage.seconds(10.5f - 0.9f);  // 630 frames: ten ticks of at least 60 frames each
    // Degrees after ten ticks, so the fast hands step 6, 4, 8 and 3 degrees clockwise. The next
    // hand turns a tenth of that and the last a hundredth: 0.6 and 0.06 a tick for clock 1. An
    // eleventh tick would need at least 660 frames.
    const float seconds[4] = {-60, -40, -80, -30};
    for (int clock = 0; clock < 4; ++clock) {
        SCOPED_TRACE(clock + 1);
        EXPECT_NEAR(turnOf(*c.hands[clock][0]), seconds[clock], 0.05f);
        EXPECT_NEAR(turnOf(*c.hands[clock][1]), seconds[clock] / 10, 0.05f);
        EXPECT_NEAR(turnOf(*c.hands[clock][2]), seconds[clock] / 100, 0.05f);
    }
}

TEST(FourClocks, ClockOnesSecondHandGoesRoundInSixtyTicks) {
    ChapterTwoStage stage;
    Clocks c = clocks(stage);
    int ticks = 0, frames = 0;
    float last = turnOf(*c.hands[0][0]);
    // The frame limit, 70 seconds' worth, ends the loop when a hand stands still; the tick count
    // below then reports it.
    while (ticks < 60 && frames < 60 * 70) {
        stage.frames(1);
        ++frames;
        float now = turnOf(*c.hands[0][0]);
        // A hand rests between ticks, so a changed angle from one frame to the next counts as one
        // tick.
        if (now != last) ++ticks;
        last = now;
    }
    EXPECT_EQ(ticks, 60);
    EXPECT_GE(frames, 60 * 60) << "ticks are at least a second apart";
    EXPECT_NEAR(turnOf(*c.hands[0][0]), 0, 0.1f) << "a full turn";
    // Sixty ticks of 4 degrees are 240 clockwise, which turnOf reports as 120.
    EXPECT_NEAR(turnOf(*c.hands[1][0]), 120, 0.1f) << "clock 2: 240 degrees on";
}

struct BoxLevel {
    Logic188* script = nullptr;
    eng::GameObject* box = nullptr;
};

BoxLevel boxLevel(ChapterTwoStage& stage) {
    BoxLevel b;
    b.script = static_cast<Logic188*>(with188(stage));
    b.box = b.script->Box.get();
    // The collider decides what counts as starting on the box: (0.5, 0.5) lands on it, (4, 4) lies
    // beside it.
    b.box->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
    stage.frames(1);
    return b;
}

// Press, moves and release get a frame apiece, so the level sees the press where it happened
// before the finger travels. A drag from (4, 4) to (0, 0) goes by way of (3.2, 3.2) and ends
// exactly on the target at i = 5.
void dragFinger(ChapterTwoStage& stage, eng::Vec2 from, eng::Vec2 to) {
    auto& device = ChapterTwoStage::device();
    device.press(ChapterTwoStage::screenOf(from));
    stage.frames(1);
    for (int i = 1; i <= 5; ++i) {
        device.moveTo(ChapterTwoStage::screenOf(from + (to - from) * (i / 5.f)));
        stage.frames(1);
    }
    device.release();
    stage.frames(1);
}

TEST(PushTheBoxAside, TheBoxFollowsOnlyAFingerThatStartedOnItAndStopsOnceSolved) {
    ChapterTwoStage stage;
    BoxLevel b = boxLevel(stage);
    dragFinger(stage, {4, 4}, {0, 0});
    EXPECT_NEAR(b.box->transform().position().x, 0, 0.001f) << "the finger started beside the box";
    dragFinger(stage, {0.5f, 0.5f}, {3, -2});
    // The box's centre goes to the finger itself. Keeping the grip from (0.5, 0.5) would have left
    // it at 2.5 and not 3.
    EXPECT_NEAR(b.box->transform().position().x, 3, 0.01f);
    EXPECT_NEAR(b.box->transform().position().y, -2, 0.01f);
    EXPECT_NEAR(b.box->transform().position().z, 10 - 10.368653f, 0.01f) << "dragged at depth 10";
    EXPECT_FALSE(b.script->isMoving);

    pressedAnswer(stage);
    b.script->OnRightAnswer();
    stage.seconds(1.2f);
    EXPECT_TRUE(stage.congratulated());
    EXPECT_FALSE(b.box->activeSelf()) << "the box goes with the win";
    // Shown again so that the last drag really has a box to start on; otherwise its staying put
    // would prove nothing about the level being solved.
    b.box->setActive(true);
    dragFinger(stage, {3, -2}, {-3, 3});
    EXPECT_NEAR(b.box->transform().position().x, 3, 0.01f) << "no more pushing once solved";
}

TEST(SlideToTheSecondScreen, TheContentMovesFiftyUnitsAFrameAndStopsThere) {
    ChapterTwoStage stage;
    auto* s = stage.world.createObject("Level")->addComponent<Logic189>();
    s->Parent = stage.world.createObject("Content");
    s->second = stage.world.createObject("NextButton");
    stage.frames(3);
    EXPECT_EQ(s->Parent->transform().localPosition().x, 0) << "nothing moves before next";
    s->OnNext();
    // Checked before a frame runs: OnNext itself hides the button.
    EXPECT_FALSE(s->second->activeSelf());
    stage.frames(1);
    EXPECT_NEAR(s->Parent->transform().localPosition().x, -50, 0.001f);
    // 32 frames of 50 make 1600. The 33rd has only 8 left to go and must stop at 1608 instead of
    // running on to 1650.
    stage.frames(31);
    EXPECT_NEAR(s->Parent->transform().localPosition().x, -1600, 0.001f);
    stage.frames(1);
    EXPECT_NEAR(s->Parent->transform().localPosition().x, -1608, 0.001f) << "33 frames at 60 a second";
    stage.frames(10);
    EXPECT_NEAR(s->Parent->transform().localPosition().x, -1608, 0.001f);
    EXPECT_NEAR(s->Parent->transform().localPosition().y, 0, 0.001f);
}

} // namespace
} // namespace game
