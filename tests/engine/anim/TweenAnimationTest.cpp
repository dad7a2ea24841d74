/*
 * Steps tweens frame by frame and compares the values they write with results worked out by hand.
 * The tests put objects on an AnimStage, set the fields of a TweenAnimation before its first
 * frame, run a number of frames and then read position, scale, angle or colour. Sixty frames make
 * one second at the normal clock scale, so a linear one-second tween has gone n/60 of its way
 * after n frames. The order of calls matters, because a tween takes its settings and its start
 * value at set moments. Later tests reach tweens through ids, event calls and scene text as well
 * as directly.
 */
#include "AnimTestSupport.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/data/SceneError.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace animtest {
namespace {

using eng::Ease;
using eng::GameObject;
using eng::TweenAnimation;
using eng::TweenKind;
using eng::TweenLoopType;
using eng::TweenValue;
using eng::Vec3;

// A linear tween on a fresh object; it is made at the object's first frame.
TweenAnimation* addTween(GameObject* o, TweenKind kind, TweenValue to, float duration, const std::string& id = "") {
    // The fields are filled in after the component is added, which works because no frame has run
    // yet. Tests may change further fields on the returned pointer until they step the first
    // frame.
    auto* t = o->addComponent<TweenAnimation>();
    t->kind = kind;
    t->to = to;
    t->duration = duration;
    t->ease = Ease::Linear;
    t->id = id;
    return t;
}

float x(GameObject* o) { return o->transform().localPosition().x; }

// The shared setup: x runs from 0 to 100 in one second, so 30 frames give 50 and 45 give 75. The
// box must stay declared before the tween, since members are initialised in that order and
// addTween needs the object.
struct MoveStage : AnimStage {
    GameObject* box = object("Box");
    TweenAnimation* move = addTween(box, TweenKind::LocalMove, TweenValue::of(Vec3{100, 0, 0}), 1.f);
};

TEST(TweenControl, PauseHoldsAndPlayGoesOn) {
    MoveStage s;
    s.frames(30);
    EXPECT_NEAR(x(s.box), 50, 0.01);
    // The 30 paused frames must not count towards the run. With 30 frames before the pause and 15
    // after it, 45/60 of the way gives 75; if paused time counted, the tween would already be at
    // 100.
    s.move->Pause();
    s.frames(30);
    EXPECT_NEAR(x(s.box), 50, 0.01);
    EXPECT_TRUE(s.move->hasLiveTween()) << "a paused tween is live";
    s.move->Play();
    s.frames(15);
    EXPECT_NEAR(x(s.box), 75, 0.01);
}

TEST(TweenControl, RewindGoesBackToTheStartAndWaits) {
    MoveStage s;
    s.frames(30);
    // The start value is written back at once, before another frame runs, and the tween stays
    // paused there. The later Play therefore covers the whole way again, reaching 50 after 30
    // frames.
    s.move->Rewind();
    EXPECT_FLOAT_EQ(x(s.box), 0);
    EXPECT_FALSE(s.move->isPlaying());
    s.frames(30);
    EXPECT_FLOAT_EQ(x(s.box), 0);
    s.move->Play();
    s.frames(30);
    EXPECT_NEAR(x(s.box), 50, 0.01);
}

TEST(TweenControl, RestartAfterTheEndRunsFromTheFirstStartAgain) {
    MoveStage s;
    // Placed before the first frame, so the tween takes 20 as its start. After the restart half
    // the run gives 20 + 80 * 0.5 = 60; a start taken afresh at 100 would leave the box standing
    // still.
    s.box->transform().setLocalPosition({20, 0, 0});
    s.frames(60);
    EXPECT_FLOAT_EQ(x(s.box), 100);
    EXPECT_TRUE(s.move->isComplete());
    s.move->Play();  // a complete tween does not play on
    s.frames(1);
    EXPECT_FLOAT_EQ(x(s.box), 100);
    s.move->Restart();
    EXPECT_FLOAT_EQ(x(s.box), 20) << "the start taken when it first ran, not where it ended";
    s.frames(30);
    EXPECT_NEAR(x(s.box), 60, 0.01);
}

TEST(TweenControl, CompleteJumpsToTheEndAndCallsOnCompleteOnce) {
    MoveStage s;
    auto* counter = s.object("Counter")->addComponent<AnimCallCounter>();
    // The event names its target by object, component and method, the same three parts that scene
    // text uses for an onComplete entry.
    s.move->onComplete.add(&counter->gameObject(), "AnimCallCounter", "Count");
    s.frames(10);
    s.move->Complete();
    EXPECT_FLOAT_EQ(x(s.box), 100);
    EXPECT_EQ(counter->count, 1);
    // Neither a second Complete nor the 90 frames that follow, more than the 50 left of the normal
    // run, may call the event again.
    s.move->Complete();
    s.frames(90);
    EXPECT_EQ(counter->count, 1);
}

TEST(TweenEvents, OnCompleteRunsOnceAtTheEnd) {
    MoveStage s;
    auto* counter = s.object("Counter")->addComponent<AnimCallCounter>();
    s.move->onComplete.add(&counter->gameObject(), "AnimCallCounter", "Count");
    // One frame short of the end, which shows that the event waits for frame 60 and does not come
    // early.
    s.frames(59);
    EXPECT_EQ(counter->count, 0);
    s.frames(1);
    EXPECT_EQ(counter->count, 1);
    s.frames(120);
    EXPECT_EQ(counter->count, 1);
}

TEST(TweenTiming, DelayWaitsAndTakesTheStartWhenItEnds) {
    MoveStage s;
    // Half a second is 30 frames, so the move to x = 10 after frame 20 still falls inside the
    // delay. The start is read when the delay ends, and half the run then gives 10 + 90 * 0.5 =
    // 55.
    s.move->delay = 0.5f;
    s.frames(20);
    EXPECT_FLOAT_EQ(x(s.box), 0);
    s.box->transform().setLocalPosition({10, 0, 0});  // moved while the tween waits
    s.frames(10 + 30);                                 // the delay, then half the run
    EXPECT_NEAR(x(s.box), 55, 0.01);
}

TEST(TweenTiming, TimeScaleZeroHoldsEveryTweenAndHalfRunsAtHalfSpeed) {
    MoveStage s;
    float value = 0;
    s.world.clock().scale = 0;
    // A code tween reads and writes through the two lambdas, here on a local variable. It runs
    // beside the component tween to show that both kinds follow the world's clock: 60 frames at
    // scale 0.5 are half a second, giving 5 and 50.
    eng::Tweens::to<float>([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
        .setEase(Ease::Linear)
        .linkTo(*s.box);
    s.frames(60);
    EXPECT_FLOAT_EQ(x(s.box), 0);
    EXPECT_FLOAT_EQ(value, 0);
    s.world.clock().scale = 0.5f;
    s.frames(60);
    EXPECT_NEAR(x(s.box), 50, 0.01);
    EXPECT_NEAR(value, 5, 0.01);
}

struct LoopCase {
    const char* name;
    int loops;
    TweenLoopType type;
    // Taken after 45 frames, which is one and a half loops of 0.5 s. Yoyo is then halfway back and
    // Restart halfway through again, both at 50, while Incremental has added half a loop to the
    // first 100 and stands at 150.
    float xAfterThreeQuarterSecond;
    float xAtTheEnd;
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

// 0 -> 100 in 0.5 s, linear.
TEST_P(TweenLoops, EndWhereTheLoopTypeLeadsAndThenAreSpent) {
    MoveStage s;
    s.move->duration = 0.5f;
    s.move->loops = GetParam().loops;
    s.move->loopType = GetParam().type;
    s.frames(45);
    EXPECT_NEAR(x(s.box), GetParam().xAfterThreeQuarterSecond, 0.01);
    // With the first 45 this makes 165 frames, well past the 90 that three loops need, so the
    // final value is also shown to hold after the tween is spent.
    s.frames(120);
    EXPECT_NEAR(x(s.box), GetParam().xAtTheEnd, 0.01);
    EXPECT_FALSE(s.move->hasLiveTween());
}

const LoopCase kLoopCases[] = {
    {"YoyoTwiceEndsAtTheStart", 2, TweenLoopType::Yoyo, 50, 0},
    {"YoyoThriceEndsAtTheEnd", 3, TweenLoopType::Yoyo, 50, 100},
    {"RestartTwiceEndsAtTheEnd", 2, TweenLoopType::Restart, 50, 100},
    {"IncrementalBuildsOnEachLoop", 3, TweenLoopType::Incremental, 150, 300},
};
// GoogleTest builds the test names from the returned string, so each case name must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tween, TweenLoops, ::testing::ValuesIn(kLoopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST, so it takes no LoopCase. With loops at -1 there is no last loop to jump to, and
// Complete must leave the tween running even after 600 frames, ten one-second loops.
TEST(TweenLoops, EndlessLoopsStayLiveAndIgnoreComplete) {
    MoveStage s;
    s.move->loops = -1;
    s.move->loopType = TweenLoopType::Yoyo;
    s.frames(600);
    s.move->Complete();
    EXPECT_TRUE(s.move->hasLiveTween());
    EXPECT_TRUE(s.move->isPlaying());
}

TEST(TweenLiveness, FollowsTheTweenFromMakingToTheEnd) {
    AnimStage s;
    GameObject* heart = s.object("Heart");
    // Switched off before the first frame, so stepping the world does not make the tween.
    // Activating the object below makes it straight away, with no frame in between, and autoPlay =
    // false leaves it paused.
    heart->setActive(false);
    TweenAnimation* fail = addTween(heart, TweenKind::Scale, TweenValue::of(0.f), 0.5f, "Fail");
    fail->autoPlay = false;
    s.frames(1);
    EXPECT_FALSE(eng::Tweens::isTweening(*heart)) << "never active: no tween made yet";
    heart->setActive(true);
    EXPECT_TRUE(eng::Tweens::isTweening(*heart)) << "made, paused";
    fail->Play();
    s.frames(29);
    EXPECT_TRUE(eng::Tweens::isTweening(*heart));
    s.frames(1);
    EXPECT_FALSE(eng::Tweens::isTweening(*heart)) << "complete";
    EXPECT_FLOAT_EQ(heart->transform().localScale().x, 0);
    // Being complete is not final: Rewind brings the tween back to life at its start scale of 1.
    // Kill is final, and the Restart after it has no effect.
    fail->Rewind();
    EXPECT_TRUE(eng::Tweens::isTweening(*heart));
    EXPECT_FLOAT_EQ(heart->transform().localScale().x, 1);
    fail->Kill();
    EXPECT_FALSE(eng::Tweens::isTweening(*heart));
    fail->Restart();
    EXPECT_FALSE(fail->hasLiveTween()) << "a killed tween stays dead";
}

TEST(TweenLiveness, CodeTweenLinkedToAnObjectCountsForItAndDiesWithIt) {
    AnimStage s;
    GameObject* o = s.object("O");
    float value = 0;
    int writesAfterDeath = 0;
    bool dead = false;
    auto handle = eng::Tweens::to<float>([&] { return value; },
                                         [&](float v) {
                                             // The setter counts writes only once the flag is
                                             // raised. The flag goes up one frame after destroy,
                                             // so a write during the frame that removes the object
                                             // is not held against the tween.
                                             value = v;
                                             if (dead) ++writesAfterDeath;
                                         },
                                         1.f, 1.f)
                      .linkTo(*o);
    s.frames(10);
    EXPECT_TRUE(eng::Tweens::isTweening(*o));
    s.world.destroy(o);
    s.frames(1);
    dead = true;
    s.frames(30);
    EXPECT_EQ(writesAfterDeath, 0);
    EXPECT_FALSE(handle.isLive());
}

// Three tweens on one object: A and B carry the id "Left", C the id "Right". Each case
// runs 30 frames, calls one operation the way an event list does (which reaches the
// first TweenAnimation of the object, A), then runs 10 frames more.
struct ByIdCase {
    const char* name;
    bool autoPlay;
    const char* operation;
    std::optional<std::string> id;
    // Read straight after the operation, before another frame runs. It tells operations that jump
    // to the start (restart, rewind) from those that leave the value where it is (play, pause).
    std::array<bool, 3> atStartRightAfter;
    // Whether the value changes over the 10 frames after the operation, in the order A, B, C.
    std::array<bool, 3> movingAfter;
};

class TweensById : public ::testing::TestWithParam<ByIdCase> {};

TEST_P(TweensById, ActOnEveryTweenOfTheObjectWithThatId) {
    AnimStage s;
    GameObject* o = s.object("Beam");
    std::array<TweenAnimation*, 3> tweens = {
        addTween(o, TweenKind::LocalMove, TweenValue::of(Vec3{100, 0, 0}), 1.f, "Left"),
        addTween(o, TweenKind::Scale, TweenValue::of(3.f), 1.f, "Left"),
        addTween(o, TweenKind::Rotate, TweenValue::of(90.f), 1.f, "Right"),
    };
    // Each tween drives a different property, so they cannot overwrite one another and each result
    // belongs to one tween. After the first 30 frames the playing ones stand halfway, at x = 50,
    // scale 2 and 45 degrees.
    auto values = [&] {
        eng::Transform& t = o->transform();
        return std::array<float, 3>{t.localPosition().x, t.localScale().x, t.localEulerAngles().z};
    };
    const std::array<float, 3> start = {0, 1, 0};
    for (auto* t : tweens) t->autoPlay = GetParam().autoPlay;
    s.frames(30);
    eng::Argument arg;
    // Without an id the argument stays as it was constructed, which is what the operations that
    // take no id are called with.
    if (GetParam().id) arg = *GetParam().id;
    // True means the call reached the component's method, not that a tween matched: the case with
    // the unknown id \"Up\" passes here too.
    ASSERT_TRUE(eng::EventList::call(*o, "TweenAnimation", GetParam().operation, arg));
    auto after = values();
    s.frames(10);
    auto later = values();
    for (int i = 0; i < 3; ++i) {
        // The 1e-4 margin only absorbs rounding. Ten frames of running move the values by about
        // 16.7, 0.33 and 15, far above it.
        EXPECT_EQ(std::abs(after[i] - start[i]) < 1e-4f, GetParam().atStartRightAfter[i]) << "tween " << i;
        EXPECT_EQ(std::abs(later[i] - after[i]) > 1e-4f, GetParam().movingAfter[i]) << "tween " << i;
    }
}

// Cases with autoPlay off start from rest, so the first 30 frames change nothing and the tweens
// are still at their start right after playing. RewindById on \"Right\" puts C back and holds it
// while A and B run on; Pause without an id stops A alone.
const ByIdCase kByIdCases[] = {
    {"PlayById", false, "PlayById", "Left", {true, true, true}, {true, true, false}},
    {"RestartById", true, "RestartById", "Left", {true, true, false}, {true, true, true}},
    {"PauseById", true, "PauseById", "Left", {false, false, false}, {false, false, true}},
    {"RewindById", true, "RewindById", "Right", {false, false, true}, {true, true, false}},
    {"UnknownIdTouchesNothing", true, "PauseById", "Up", {false, false, false}, {true, true, true}},
    {"PlayAll", false, "PlayAll", std::nullopt, {true, true, true}, {true, true, true}},
    {"RestartAll", true, "RestartAll", std::nullopt, {true, true, true}, {true, true, true}},
    {"PauseAll", true, "PauseAll", std::nullopt, {false, false, false}, {false, false, false}},
    {"RewindAll", true, "RewindAll", std::nullopt, {true, true, true}, {false, false, false}},
    {"PauseOnlyThisOne", true, "Pause", std::nullopt, {false, false, false}, {false, true, true}},
};
INSTANTIATE_TEST_SUITE_P(Tween, TweensById, ::testing::ValuesIn(kByIdCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TweenKinds, FadeAndColourReachTheColourFieldOfAnotherComponent) {
    AnimStage s;
    GameObject* o = s.object("Picture");
    auto* tint = o->addComponent<AnimTintProbe>();
    // Green is set to 0.5 so that a fade touching more than alpha would show up: halfway to 0 it
    // would have dropped to 0.25.
    tint->color = {1, 0.5f, 0, 1};
    addTween(o, TweenKind::Fade, TweenValue::of(0.f), 1.f);
    s.frames(30);
    EXPECT_NEAR(tint->color.a, 0.5, 0.01);
    EXPECT_NEAR(tint->color.g, 0.5, 0.01) << "a fade keeps the colour";

    GameObject* p = s.object("Other");
    auto* tint2 = p->addComponent<AnimTintProbe>();
    addTween(p, TweenKind::Colour, TweenValue::of(eng::Color{0, 0, 0, 1}), 1.f);
    s.frames(30);
    EXPECT_NEAR(tint2->color.r, 0.5, 0.01);
}

TEST(TweenKinds, RotationTakesTheShorterWayRound) {
    AnimStage s;
    GameObject* o = s.object("Dial");
    o->transform().setLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees through zero, so halfway lies at 0. Plain
    // interpolation of the numbers would give 180. The check accepts both sides of zero because
    // rounding may report the angle just under 360.
    addTween(o, TweenKind::Rotate, TweenValue::of(10.f), 1.f);
    s.frames(30);
    float z = o->transform().localEulerAngles().z;
    EXPECT_TRUE(z < 0.5f || z > 359.5f) << z;
}

TEST(TweenKinds, AnchoredMoveOfAUiElement) {
    AnimStage s;
    GameObject* canvas = s.object("Canvas", nullptr, true);
    GameObject* button = s.object("Button", canvas, true);
    addTween(button, TweenKind::AnchoredMove, TweenValue::of(Vec3{10, 20, 0}), 0.5f);
    s.frames(30);
    // The anchored position exists only on a RectTransform, so the cast also checks that the
    // button was built as a UI element.
    auto* rect = dynamic_cast<eng::RectTransform*>(&button->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->anchoredPosition.x, 10, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.y, 20, 1e-3);
}

TEST(TweenKinds, PunchAndShakeMoveAwayAndComeBack) {
    for (TweenKind kind : {TweenKind::PunchPosition, TweenKind::ShakePosition}) {
        AnimStage s;
        GameObject* o = s.object("Bell");
        o->transform().setLocalPosition({5, 5, 0});
        addTween(o, kind, TweenValue::of(Vec3{10, 10, 0}), 1.f);
        // For these kinds \"to\" is a strength and not a destination, and the object ends where it
        // began. The largest distance is gathered frame by frame, since the end position alone
        // could not tell a shake from no movement.
        float furthest = 0;
        for (int i = 0; i < 60; ++i) {
            s.frames(1);
            furthest = std::max(furthest, Vec3::distance(o->transform().localPosition(), {5, 5, 0}));
        }
        EXPECT_GT(furthest, 1.f);
        EXPECT_NEAR(Vec3::distance(o->transform().localPosition(), {5, 5, 0}), 0, 1e-4);
    }
}

TEST(TweenKinds, PathRunsThroughItsWaypointsAtAnEvenSpeed) {
    AnimStage s;
    GameObject* rat = s.object("Rat");
    TweenAnimation* path = addTween(rat, TweenKind::Path, {}, 2.f);
    // The path begins at the object's own position, here the origin, so the waypoints leave it
    // out. Two legs of 100 in 2 s put the corner at one second, or frame 60.
    path->waypoints = {{100, 0, 0}, {100, 100, 0}};
    s.frames(60);
    EXPECT_NEAR(rat->transform().position().x, 100, 0.01);
    EXPECT_NEAR(rat->transform().position().y, 0, 0.01);
    s.frames(60);
    EXPECT_NEAR(rat->transform().position().y, 100, 0.01);
}

TEST(TweenFaults, SettingsThatCannotWorkAreReportedAndTheTweenIsSpent) {
    AnimStage s;
    // Set up before any frame runs, so it is there to catch what the tweens report when they are
    // made. The object has no component with a colour for the fade, and the move is given a number
    // where it needs a vector.
    LoggedErrors errors;
    GameObject* o = s.object("Plain");
    TweenAnimation* fade = addTween(o, TweenKind::Fade, TweenValue::of(0.f), 1.f, "Out");
    TweenAnimation* move = addTween(o, TweenKind::LocalMove, TweenValue::of(3.f), 1.f);
    s.frames(2);
    fade->Restart();
    EXPECT_FALSE(fade->hasLiveTween());
    EXPECT_FALSE(move->hasLiveTween());
    EXPECT_TRUE(errors.mention("TweenAnimation 'Out' on 'Plain'"));
    EXPECT_TRUE(errors.mention("colour field 'color'"));
    EXPECT_TRUE(errors.mention("'to' must be a vector, not a number"));
}

TEST(TweenScene, AuthoredTweenPlaysByIdAndRunsItsEvents) {
    AnimStage s;
    s.load(R"({"objects": [
      {"name": "Counter", "components": [{"type": "AnimCallCounter"}]},
      {"name": "Heart", "children": [{"name": "Icon", "components": [
        {"type": "TweenAnimation", "id": "Fail", "kind": "localMove", "to": [0, -50], "relative": true,
         "duration": 0.5, "ease": "inQuad", "autoPlay": false,
         "onComplete": [{"target": "Counter", "component": "AnimCallCounter", "call": "Count"}]}]}]}]})");
    GameObject* icon = s.world.findByPath("Heart/Icon");
    // Moved after loading but before the tween plays, so the relative target counts from y = 10
    // and ends at 10 - 50 = -40. Halfway in time in-quad has covered 0.5 * 0.5 = 0.25 of that,
    // giving -2.5.
    icon->transform().setLocalPosition({0, 10, 0});
    s.frames(5);
    EXPECT_FLOAT_EQ(icon->transform().localPosition().y, 10);
    // playById returns how many tweens it acted on.
    EXPECT_EQ(eng::Tweens::playById(*icon, "Fail"), 1);
    s.frames(15);
    EXPECT_NEAR(icon->transform().localPosition().y, 10 - 50 * 0.25f, 0.01) << "in-quad at half time";
    s.frames(15);
    EXPECT_NEAR(icon->transform().localPosition().y, -40, 0.01);
    EXPECT_EQ(s.world.findByPath("Counter")->getComponent<AnimCallCounter>()->count, 1);
}

TEST(TweenScene, UnknownEaseIsRejectedWithTheNames) {
    AnimStage s;
    try {
        s.load(R"({"objects": [{"name": "A", "components": [{"type": "TweenAnimation", "ease": "wobbly"}]}]})");
        // FAIL returns from the test, so the handler below runs only when loading throws. The
        // message must list valid ease names, for which \"outBack\" serves as the sample.
        FAIL() << "the scene loaded";
    } catch (const eng::SceneError& e) {
        EXPECT_EQ(e.field(), "TweenAnimation.ease");
        EXPECT_NE(std::string(e.what()).find("outBack"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace animtest
