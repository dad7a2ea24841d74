/*
 * Tests the animator by stepping a small world at 60 frames a second and reading back its state,
 * pose and end events. Most tests build a fresh HeroStage from one shared scene, so none depends
 * on what another left behind. Two tables drive parameterised tests, one for transitions and one
 * for scenes the loader must reject; the rest cover clip timing, speed, direct plays, calls by
 * name and the reporting of faults.
 */
#include "AnimTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/core/EventList.h"
#include "engine/data/SceneError.h"

#include <gtest/gtest.h>

#include <functional>

namespace animtest {
namespace {

using eng::Animator;
using eng::GameObject;

// Idle <-> Run on "Run"; any state -> Fall on "Falling"; Fall -> Land at its end.
// Fall fades the hero, turns it and shows its child Star halfway; both clips that do
// not loop count their ends on a counter of their own.
const char* const kHeroScene = R"({"objects": [
  {"name": "FallEnds", "components": [{"type": "AnimCallCounter"}]},
  {"name": "LandEnds", "components": [{"type": "AnimCallCounter"}]},
  {"name": "Hero", "components": [
    {"type": "AnimTintProbe"},
    {"type": "Animator",
     "parameters": [{"name": "Run"}, {"name": "Falling"}],
     "states": [
       {"name": "Idle", "loop": true, "length": 1,
        "tracks": [{"property": "localPosition", "keys": [{"time": 0, "value": [0, 0]}]}]},
       {"name": "Run", "loop": true,
        "tracks": [{"property": "localPosition", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [100, 0]}]}]},
       {"name": "Fall", "length": 0.5,
        "tracks": [
          {"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]},
          {"path": "Star", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.25, "value": true}]},
          {"property": "localRotation", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}],
        "onEnd": [{"target": "FallEnds", "component": "AnimCallCounter", "call": "Count"}]},
       {"name": "Land", "length": 0.2,
        "onEnd": [{"target": "LandEnds", "component": "AnimCallCounter", "call": "Count"}]}],
     "transitions": [
       {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "value": true}]},
       {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "value": false}]},
       {"to": "Fall", "conditions": [{"parameter": "Falling"}]},
       {"from": "Fall", "to": "Land", "hasExitTime": true}]}],
   "children": [{"name": "Star"}]}]})";

// Loads the shared scene and keeps pointers to the parts the tests read. The paths must match the
// names in kHeroScene, because the objects found are used without a null check.
struct HeroStage : AnimStage {
    Animator* hero = nullptr;
    GameObject* star = nullptr;
    AnimCallCounter* fallEnds = nullptr;
    AnimCallCounter* landEnds = nullptr;

    HeroStage() {
        load(kHeroScene);
        hero = world.findByPath("Hero")->getComponent<Animator>();
        star = world.findByPath("Hero/Star");
        fallEnds = world.findByPath("FallEnds")->getComponent<AnimCallCounter>();
        landEnds = world.findByPath("LandEnds")->getComponent<AnimCallCounter>();
    }
    // The Run clip takes x from 0 to 100 in one second, so this reads as the percentage of the
    // loop that has passed.
    float x() const { return hero->transform().localPosition().x; }
    float alpha() const { return hero->getComponent<AnimTintProbe>()->color.a; }
    float turn() const { return hero->transform().localEulerAngles().z; }
};

// One row of the transition table: `play` drives a fresh stage, which must then be in
// `expectedState`. GoogleTest builds the test's name from `name`, so it must be unique and hold
// only letters, digits and underscores.
struct TransitionCase {
    const char* name;
    std::function<void(HeroStage&)> play;
    const char* expectedState;
};

class AnimatorTransitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(AnimatorTransitions, FollowTheBooleans) {
    HeroStage s;
    GetParam().play(s);
    EXPECT_EQ(s.hero->currentStateName(), GetParam().expectedState);
}

const TransitionCase kTransitionCases[] = {
    {"StartsInTheFirstState", [](HeroStage& s) { s.frames(3); }, "Idle"},
    {"TrueBoolLeavesIdle", [](HeroStage& s) { s.hero->SetBool("Run", true); s.frames(1); }, "Run"},
    {"FalseBoolComesBack",
     [](HeroStage& s) {
         s.hero->SetBool("Run", true);
         s.frames(1);
         s.hero->SetBool("Run", false);
         s.frames(1);
     },
     "Idle"},
    {"ConditionOnTheOtherValueDoesNotFire", [](HeroStage& s) { s.hero->SetBool("Run", false); s.frames(5); }, "Idle"},
    {"AnyStateTransitionLeavesRun",
     [](HeroStage& s) {
         s.hero->SetBool("Run", true);
         s.frames(1);
         // Run stays true, so the transition back to Idle cannot fire and only the one without a
         // `from` leads out.
         s.hero->SetBool("Falling", true);
         s.frames(1);
     },
     "Fall"},
    // Fall is entered in frame 1 and its 0.5 s end in frame 31.
    {"ExitTimeWaitsForTheEnd",
     [](HeroStage& s) {
         s.hero->SetBool("Falling", true);
         s.frames(1);
         s.hero->SetBool("Falling", false);
         // Thirty frames in all, of which 29 advance Fall: about 0.483 s, just short of its end.
         s.frames(29);
     },
     "Fall"},
    {"ExitTimeMovesOnAtTheEnd",
     [](HeroStage& s) {
         s.hero->SetBool("Falling", true);
         s.frames(1);
         // Were Falling still true, the transition from any state could lead from Land back to
         // Fall.
         s.hero->SetBool("Falling", false);
         s.frames(30);
     },
     "Land"},
    {"EnablingAgainStartsTheFirstState",
     [](HeroStage& s) {
         // Leaves the first state, so that finding Idle afterwards proves the restart.
         s.hero->Play("Land");
         s.hero->gameObject().setActive(false);
         s.hero->gameObject().setActive(true);
     },
     "Idle"},
};
INSTANTIATE_TEST_SUITE_P(Animator, AnimatorTransitions, ::testing::ValuesIn(kTransitionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorTransitionsFromAnyState, DoNotRestartTheStateTheyLeadTo) {
    HeroStage s;
    s.hero->SetBool("Falling", true);
    // One frame enters Fall and 15 more run 0.25 s of its 0.5 s, hence a normalised time of 0.5.
    // Entering the state anew each frame would hold it near 0.
    s.frames(1 + 15);
    EXPECT_EQ(s.hero->currentStateName(), "Fall");
    EXPECT_NEAR(s.hero->normalizedTime(), 0.5, 1e-3) << "Fall runs on while the condition still holds";
}

TEST(AnimatorClip, EndEventFiresOnceOnTheFrameTheClipEnds) {
    HeroStage s;
    s.hero->Play("Land", 0, 0.f);  // 0.2 s: the end falls in frame 12
    s.frames(11);
    EXPECT_EQ(s.landEnds->count, 0);
    s.frames(1);
    EXPECT_EQ(s.landEnds->count, 1);
    // Five times the clip's length: it does not loop and no transition leaves Land here, so the
    // count must stay at 1.
    s.frames(60);
    EXPECT_EQ(s.landEnds->count, 1);
    EXPECT_EQ(s.hero->currentStateName(), "Land");
    // Giving a start time restarts a state that is already current; the form with only a name lets
    // it go on.
    s.hero->Play("Land", 0, 0.f);
    s.frames(12);
    EXPECT_EQ(s.landEnds->count, 2) << "each run of the clip ends once";
}

TEST(AnimatorClip, LoopingClipWrapsAndNeverEnds) {
    HeroStage s;
    s.hero->SetBool("Run", true);  // or Run falls back to Idle
    s.hero->Play("Run");
    s.frames(90);  // 1.5 s of a 1 s loop
    // The pose wraps but the clock does not: half a loop gives x = 50, while normalizedTime still
    // includes the finished loop and reads 1.5.
    EXPECT_NEAR(s.x(), 50, 0.5);
    EXPECT_NEAR(s.hero->normalizedTime(), 1.5, 1e-3);
}

TEST(AnimatorClip, NormalisedStartShowsThatPoseAtOnceAndShortensTheRun) {
    HeroStage s;
    // Half of Fall is 0.25 s, where the fade from 1 to 0 is at 0.5 and the turn to 90 degrees at
    // 45. No frame runs before the checks, so Play itself must apply the pose.
    s.hero->Play("Fall", 0, 0.5f);
    EXPECT_NEAR(s.alpha(), 0.5, 1e-4);
    EXPECT_NEAR(s.turn(), 45, 1e-3);
    EXPECT_TRUE(s.star->activeSelf()) << "the active key at 0.25 s has passed";
    // The remaining 0.25 s takes 15 frames, so the end must come on the next one and not on these
    // 14.
    s.frames(14);
    EXPECT_EQ(s.fallEnds->count, 0);
    s.frames(1);
    EXPECT_EQ(s.fallEnds->count, 1);
    // Land, which follows Fall, has no tracks, so Fall's last pose stays visible whether or not
    // the state has already changed.
    EXPECT_NEAR(s.alpha(), 0, 1e-4);
    EXPECT_NEAR(s.turn(), 90, 1e-3);
}

TEST(AnimatorClip, ActiveTrackStepsAtItsKey) {
    HeroStage s;
    s.hero->Play("Fall", 0, 0.f);
    // Play has already applied the false key at time 0, before any frame is stepped.
    EXPECT_FALSE(s.star->activeSelf());
    s.frames(14);  // 0.233 s
    EXPECT_FALSE(s.star->activeSelf());
    s.frames(1);  // 0.25 s
    EXPECT_TRUE(s.star->activeSelf());
}

TEST(AnimatorSpeed, ScalesTheClockAndZeroHoldsThePose) {
    HeroStage s;
    s.hero->speed = 2;
    s.hero->Play("Land", 0, 0.f);
    s.frames(5);
    EXPECT_EQ(s.landEnds->count, 0);
    s.frames(1);
    EXPECT_EQ(s.landEnds->count, 1) << "0.2 s at double speed ends in frame 6";

    // Speed is set to zero before Play, so the clip is entered but its clock must not advance.
    s.hero->SetSpeed(0);
    s.hero->SetBool("Run", true);
    s.hero->Play("Run", 0, 0.f);
    s.frames(30);
    EXPECT_FLOAT_EQ(s.x(), 0);
    // Sets the speed by component and operation name, as a scene's calls do. The held clip then
    // goes on from its start, and 30 frames bring x to 50.
    EXPECT_TRUE(eng::EventList::call(s.hero->gameObject(), "Animator", "SetSpeed", 1.f));
    s.frames(30);
    EXPECT_NEAR(s.x(), 50, 0.5);
}

TEST(AnimatorSpeed, GameTimeScaleStopsTheClip) {
    HeroStage s;
    s.hero->SetBool("Run", true);
    s.hero->Play("Run");
    // Stops the world's clock and leaves the animator's own speed alone, so this shows that clips
    // run on scaled game time.
    s.world.clock().scale = 0;
    s.frames(30);
    EXPECT_FLOAT_EQ(s.x(), 0);
}

TEST(AnimatorPlay, SameStateGoesOnButPlayFromStartRestarts) {
    HeroStage s;
    s.hero->SetBool("Run", true);
    s.hero->Play("Run");
    s.frames(30);
    // Run is already halfway through its loop; a restart would put x back to 0 at once.
    s.hero->Play("Run");
    EXPECT_NEAR(s.x(), 50, 0.5);
    s.hero->PlayFromStart("Run");
    EXPECT_FLOAT_EQ(s.x(), 0);
}

TEST(AnimatorPlay, EventListOperationsTakeTheirOneArgument) {
    HeroStage s;
    GameObject& hero = s.hero->gameObject();
    // The value is part of the operation's name, which leaves the parameter's name as the single
    // argument.
    EXPECT_TRUE(eng::EventList::call(hero, "Animator", "SetBoolTrue", std::string("Falling")));
    EXPECT_TRUE(s.hero->GetBool("Falling"));
    EXPECT_TRUE(eng::EventList::call(hero, "Animator", "SetBoolFalse", std::string("Falling")));
    EXPECT_FALSE(s.hero->GetBool("Falling"));
    EXPECT_TRUE(eng::EventList::call(hero, "Animator", "Play", std::string("Land")));
    EXPECT_EQ(s.hero->currentStateName(), "Land");
}

TEST(AnimatorFaults, UnknownNamesAreReportedAndChangeNothing) {
    HeroStage s;
    LoggedErrors errors;
    s.hero->SetBool("Jump", true);
    s.hero->Play("Swim");
    // Run is a known state, so only the layer number can be refused here.
    s.hero->Play("Run", 1, 0.f);
    EXPECT_FALSE(s.hero->GetBool("Jump"));
    // None of the three calls may have moved the animator from its first state.
    EXPECT_EQ(s.hero->currentStateName(), "Idle");
    EXPECT_TRUE(errors.mention("no parameter 'Jump'"));
    EXPECT_TRUE(errors.mention("no state 'Swim'"));
    EXPECT_TRUE(errors.mention("only layer 0"));
}

TEST(AnimatorFaults, AuthoringFaultsAreLoggedWhenTheObjectStarts) {
    AnimStage s;
    // Has to exist before load(), which starts the object and so writes the lines looked for
    // below.
    LoggedErrors errors;
    // Each fault here leaves the scene loaded: a track for a child that does not exist, a colour
    // track on an object without a colour field, and a transition naming an unknown state and
    // parameter.
    s.load(R"({"objects": [{"name": "A", "components": [{"type": "Animator",
        "states": [{"name": "S", "tracks": [
            {"path": "Missing", "property": "localScale", "keys": [{"time": 0, "value": 1}]},
            {"property": "color", "keys": [{"time": 0, "value": "#ff0000"}]}]}],
        "transitions": [{"from": "S", "to": "T", "conditions": [{"parameter": "P"}]}]}]}]})");
    EXPECT_TRUE(errors.mention("'A'"));
    EXPECT_TRUE(errors.mention("track of 'Missing': no such child"));
    EXPECT_TRUE(errors.mention("no component with a colour field 'color'"));
    EXPECT_TRUE(errors.mention("unknown state 'T'"));
    EXPECT_TRUE(errors.mention("unknown parameter 'P'"));
    s.frames(2);  // and runs without them
}

// One row of the rejection table: `component` is the JSON of the only component on object A, and
// `mention` is text the error must contain.
struct BadSceneCase {
    const char* name;
    const char* component;
    const char* mention;
};

class AnimatorBadScene : public ::testing::TestWithParam<BadSceneCase> {};

TEST_P(AnimatorBadScene, IsRejectedWithTheField) {
    AnimStage s;
    std::string scene = std::string(R"({"objects": [{"name": "A", "components": [)") + GetParam().component + "]}]}";
    try {
        s.load(scene);
        // FAIL returns from the test, so the check after the catch block runs only when load() has
        // thrown.
        FAIL() << "the scene loaded";
    } catch (const eng::SceneError& e) {
        EXPECT_EQ(e.objectPath(), "A");
        EXPECT_NE(std::string(e.what()).find(GetParam().mention), std::string::npos) << e.what();
    }
    EXPECT_EQ(s.world.findByPath("A"), nullptr) << "nothing of a rejected scene stays";
}

// Each row is well-formed JSON, so the refusal comes from the scene's own checks and not from the
// parser. The transition row also leads to an unknown state, but that alone would only be logged
// at the start.
const BadSceneCase kBadScenes[] = {
    {"RotationKeyIsNotAnAngle",
     R"({"type": "Animator", "states": [{"name": "S", "tracks": [{"property": "localRotation", "keys": [{"time": 0, "value": "up"}]}]}]})",
     "key 0: value"},
    {"UnknownProperty",
     R"({"type": "Animator", "states": [{"name": "S", "tracks": [{"property": "size", "keys": [{"time": 0, "value": 1}]}]}]})",
     "size"},
    {"KeysOutOfOrder",
     R"({"type": "Animator", "states": [{"name": "S", "tracks": [{"property": "alpha", "keys": [{"time": 1, "value": 1}, {"time": 0, "value": 0}]}]}]})",
     "time order"},
    {"TransitionWithoutConditionOrExitTime", R"({"type": "Animator", "transitions": [{"from": "S", "to": "T"}]})",
     "needs a condition or an exit time"},
    {"UnknownStateKey", R"({"type": "Animator", "states": [{"name": "S", "looping": true}]})", "unknown key 'looping'"},
};
INSTANTIATE_TEST_SUITE_P(Animator, AnimatorBadScene, ::testing::ValuesIn(kBadScenes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace animtest
