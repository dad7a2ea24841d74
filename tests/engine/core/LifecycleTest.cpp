/*
 * Pins down the order in which a world calls behaviour hooks, and how many fixed steps and how
 * much time its frames yield. A scenario acts on a Stage, its probes append to the shared hook
 * log, and the whole log is compared with one expected line, where "|" ends a frame and marked
 * words show when the scenario acted. Hooks standing right after such a word ran inside the call
 * itself; those nearer the next "|" ran during the frame. The later tests count steps and read the
 * clock instead of using the log.
 */
#include "engine/core/LifecycleProbe.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/SceneList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace coretest {
namespace {

using eng::GameObject;
using eng::World;

// A world with a tiny scene list, and shorthands to script a lifecycle scenario.
struct Stage {
    World world;

    Stage() {
        // The log is shared by the whole test binary, so entries left by an earlier test must go
        // before this one writes.
        hookLog().clear();
        std::string dir = std::string(TEST_FIXTURE_DIR) + "/scenes/core/";
        world.setSceneList(eng::SceneList::fromEntries({{"Old", dir + "lifecycle_old.json"}, {"New", dir + "lifecycle_new.json"}}));
    }
    LifecycleProbe* add(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject* o = world.createObject(name, parent ? &parent->transform() : nullptr);
        // Switched off before the probe is attached, so the probe never sits on an active object
        // and gets no Awake yet.
        if (!active) o->setActive(false);
        return o->addComponent<LifecycleProbe>();
    }
    void mark(const std::string& what) { hookLog().push_back(what); }
    void frames(int n) { stepFrames(world, n); }
};

struct LifecycleCase {
    const char* name;
    std::function<void(Stage&)> play;
    const char* expected;
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, RunsHooksInOrder) {
    Stage stage;
    GetParam().play(stage);
    // Read while the stage is still alive, so nothing that happens when the world is torn down can
    // enter the text.
    EXPECT_EQ(hookLogText(), GetParam().expected);
}

// Probes log LateUpdate only when asked to, so most expected lines do not show it.
const LifecycleCase kLifecycleCases[] = {
    {"CreatedActive", [](Stage& s) { s.add("A"); s.frames(2); },
     "A.Awake A.OnEnable A.Start A.Update | A.Update |"},
    {"CreatedInactiveWaitsForActivation",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A", nullptr, false);
         s.frames(1);
         s.mark("activate");
         a->gameObject().setActive(true);
         s.frames(1);
     },
     "| activate A.Awake A.OnEnable A.Start A.Update |"},
    {"ChildOfInactiveParentWaitsForParent",
     [](Stage& s) {
         LifecycleProbe* p = s.add("P", nullptr, false);
         s.add("C", &p->gameObject());
         s.frames(1);
         s.mark("activate");
         // The parent gets both Awake and OnEnable before the child gets either. The Start calls
         // wait for the next frame, where both run before the first Update.
         p->gameObject().setActive(true);
         s.frames(1);
     },
     "| activate P.Awake P.OnEnable C.Awake C.OnEnable P.Start C.Start P.Update C.Update |"},
    {"DisabledBehaviourGetsNoSteps",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A");
         s.frames(1);
         s.mark("disable");
         // OnDisable runs within this call, and the two frames after it leave nothing but their
         // "|".
         a->setEnabled(false);
         s.frames(2);
     },
     "A.Awake A.OnEnable A.Start A.Update | disable A.OnDisable | |"},
    {"ReEnabledStartsOnlyOnce",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A");
         s.frames(1);
         a->setEnabled(false);
         // The hooks follow each switch at once, even with no frame in between, but Start is not
         // repeated.
         a->setEnabled(true);
         s.frames(1);
     },
     "A.Awake A.OnEnable A.Start A.Update | A.OnDisable A.OnEnable A.Update |"},
    {"DisabledBeforeFirstFrameStartsWhenEnabled",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A");
         // Start waits for the first frame in which the behaviour is enabled, while OnEnable and
         // OnDisable come in pairs even before that.
         a->setEnabled(false);
         s.frames(1);
         a->setEnabled(true);
         s.frames(1);
     },
     "A.Awake A.OnEnable A.OnDisable | A.OnEnable A.Start A.Update |"},
    {"DeactivatedParentDisablesChildren",
     [](Stage& s) {
         LifecycleProbe* p = s.add("P");
         s.add("C", &p->gameObject());
         s.frames(1);
         s.mark("deactivate");
         p->gameObject().setActive(false);
         s.frames(1);
         s.mark("activate");
         // No frame follows, so the last two OnEnable entries prove that activation reaches the
         // child within the call.
         p->gameObject().setActive(true);
     },
     "P.Awake P.OnEnable C.Awake C.OnEnable P.Start C.Start P.Update C.Update | deactivate P.OnDisable C.OnDisable | "
     "activate P.OnEnable C.OnEnable"},
    {"ChildSwitchedOffStaysOffWithParent",
     [](Stage& s) {
         LifecycleProbe* p = s.add("P");
         LifecycleProbe* c = s.add("C", &p->gameObject());
         // The child's own switch is separate from its parent's: C gets no second OnDisable when P
         // goes off and no OnEnable when P comes back.
         c->gameObject().setActive(false);
         s.mark("parent off");
         p->gameObject().setActive(false);
         s.mark("parent on");
         p->gameObject().setActive(true);
         s.frames(1);
     },
     "P.Awake P.OnEnable C.Awake C.OnEnable C.OnDisable parent off P.OnDisable parent on P.OnEnable P.Start P.Update |"},
    {"SwitchedOffInsideAwakeIsNeverEnabledNorDisabled",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A", nullptr, false);
         // The probe is added inactive so that this callback is in place before Awake runs; on an
         // active object Awake would already be over when add() returned.
         a->onHook = [a](std::string_view hook) {
             if (hook == "Awake") a->gameObject().setActive(false);
         };
         s.mark("activate");
         a->gameObject().setActive(true);
         s.frames(1);
         s.mark("activate again");
         // Awake is not run a second time, so the callback does not switch the object off again
         // and the delayed OnEnable and Start follow.
         a->gameObject().setActive(true);
         s.frames(1);
     },
     "activate A.Awake | activate again A.OnEnable A.Start A.Update |"},
    {"DisabledInsideAwakeIsNeverEnabledNorDisabled",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A", nullptr, false);
         a->onHook = [a](std::string_view hook) {
             // The same rule by the other switch: turning off the behaviour itself, not its
             // object, inside Awake also holds back OnEnable.
             if (hook == "Awake") a->setEnabled(false);
         };
         a->gameObject().setActive(true);
         s.frames(1);
         s.mark("enable");
         a->setEnabled(true);
         s.frames(1);
     },
     "A.Awake | enable A.OnEnable A.Start A.Update |"},
    {"DestroyWaitsForTheEndOfTheFrame",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A");
         s.add("B");
         s.frames(1);
         s.mark("destroy A");
         // The object lives on to the end of the next frame, so A still gets one Update before
         // OnDisable and OnDestroy.
         s.world.destroy(&a->gameObject());
         s.frames(2);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable A.Start B.Start A.Update B.Update | destroy A A.Update B.Update A.OnDisable "
     "A.OnDestroy | B.Update |"},
    {"DestroyingAnObjectDestroysItsChildren",
     [](Stage& s) {
         LifecycleProbe* p = s.add("P");
         s.add("C", &p->gameObject());
         // The whole family is disabled first, then destroyed, with the parent ahead of the child
         // in both rounds.
         s.world.destroy(&p->gameObject());
         s.frames(1);
     },
     "P.Awake P.OnEnable C.Awake C.OnEnable P.Start C.Start P.Update C.Update P.OnDisable C.OnDisable P.OnDestroy "
     "C.OnDestroy |"},
    {"DestroyInsideUpdateOfAnother",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A");
         LifecycleProbe* b = s.add("B");
         eng::Ref<GameObject> victim = &b->gameObject();
         a->onHook = [&s, victim](std::string_view hook) {
             // A updates again in frame 2, when B is already destroyed, so the reference is tested
             // before each use. In frame 1, B still gets its Update after this call.
             if (hook == "Update" && victim) s.world.destroy(victim.get());
         };
         s.frames(2);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable A.Start B.Start A.Update B.Update B.OnDisable B.OnDestroy | A.Update |"},
    {"DestroyedBehaviourOnly",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A");
         s.frames(1);
         // Destroys the component alone, with the same wait until the end of the frame.
         s.world.destroy(a);
         s.frames(2);
     },
     "A.Awake A.OnEnable A.Start A.Update | A.Update A.OnDisable A.OnDestroy | |"},
    {"BehaviourAndItsObjectDestroyedTogether",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A");
         s.world.destroy(a);
         // `a` can still be used here because the destroy before it has not taken effect yet. The
         // two requests together give one OnDisable and one OnDestroy.
         s.world.destroy(&a->gameObject());
         s.frames(1);
     },
     "A.Awake A.OnEnable A.Start A.Update A.OnDisable A.OnDestroy |"},
    {"DeactivatedThenDestroyedIsNotDisabledTwice",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A");
         a->gameObject().setActive(false);
         // OnDisable already ran on deactivation, so the end of the frame adds OnDestroy alone.
         // Start is absent because no frame found the probe enabled.
         s.world.destroy(&a->gameObject());
         s.frames(1);
     },
     "A.Awake A.OnEnable A.OnDisable A.OnDestroy |"},
    {"NeverActivatedObjectDiesSilently",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A", nullptr, false);
         // A probe that never had Awake gets no OnDestroy either.
         s.world.destroy(&a->gameObject());
         s.frames(1);
     },
     "|"},
    {"CreatedDuringUpdateStartsNextFrame",
     [](Stage& s) {
         LifecycleProbe* a = s.add("A");
         a->onHook = [&s](std::string_view hook) {
             // The frame test limits this to one new object. C gets Awake and OnEnable during A's
             // Update, but its Start and first Update wait for frame 2, where Start comes before
             // A's Update.
             if (hook == "Update" && eng::Time::frameCount() == 1) s.add("C");
         };
         s.frames(2);
     },
     "A.Awake A.OnEnable A.Start A.Update C.Awake C.OnEnable | C.Start A.Update C.Update |"},
    {"EveryStartBeforeAnyUpdateThenEveryLateUpdate",
     [](Stage& s) {
         s.add("A")->logLateUpdate = true;
         s.add("B")->logLateUpdate = true;
         s.frames(1);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable A.Start B.Start A.Update B.Update A.LateUpdate B.LateUpdate |"},
    {"FixedUpdateNeverBeforeStart",
     [](Stage& s) {
         // At scale 2 a frame adds 1/30 s, about 0.033, more than one step of 0.02. The step due
         // in frame 1 passes A by and is not made up later: after frame 2 the time is about 0.067,
         // three steps in all, of which A gets the last two.
         s.world.clock().scale = 2;  // the first frame already owes a fixed step
         LifecycleProbe* a = s.add("A");
         a->onHook = [&s](std::string_view hook) {
             // The probe only counts its fixed steps, so the callback writes them to the log.
             if (hook == "FixedUpdate") s.mark("A.FixedUpdate");
         };
         s.frames(2);
     },
     "A.Awake A.OnEnable A.Start A.Update | A.FixedUpdate A.FixedUpdate A.Update |"},
    {"SceneLoadEndsOldSceneBeforeNewAwakes",
     [](Stage& s) {
         s.world.loadSceneNow("Old");
         s.frames(1);
         s.mark("load New");
         // Unlike loadSceneNow, this takes effect at the end of the next frame: Old gets one more
         // Update, then ends, and New awakes before the "|" but starts a frame later.
         s.world.loadScene("New");
         s.frames(2);
     },
     "Old.Awake Old.OnEnable Old.Start Old.Update | load New Old.Update Old.OnDisable Old.OnDestroy New.Awake New.OnEnable | "
     "New.Start New.Update |"},
    {"PersistentObjectSurvivesSceneLoadsWithoutHooks",
     [](Stage& s) {
         LifecycleProbe* keeper = s.add("Keeper");
         // Keeper shows no hook at either load, keeps its Start from being repeated, and still
         // updates ahead of the objects loaded after it.
         s.world.dontDestroyOnLoad(&keeper->gameObject());
         s.world.loadSceneNow("Old");
         s.frames(1);
         s.world.loadScene("New");
         s.frames(2);
     },
     "Keeper.Awake Keeper.OnEnable Old.Awake Old.OnEnable Keeper.Start Old.Start Keeper.Update Old.Update | Keeper.Update "
     "Old.Update Old.OnDisable Old.OnDestroy New.Awake New.OnEnable | New.Start Keeper.Update New.Update |"},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, LifecycleOrder, ::testing::ValuesIn(kLifecycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- fixed steps

struct FixedStepCase {
    // Sixty frames make one second, so the steps are the scale divided by 0.02: 0.5 / 0.02 = 25.
    float timeScale;
    int expectedSteps;  // over 60 frames of 1/60 s
};

class FixedSteps : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedSteps, FollowScaledTime) {
    World world;
    LifecycleProbe* probe = world.createObject("A")->addComponent<LifecycleProbe>();
    // This frame's 1/60 s, about 0.017, is below one step and stays as a remainder. It keeps the
    // totals away from an exact step boundary: at scale 1 the end is 1.017 / 0.02 = 50.8, so 50
    // steps.
    world.step(kFrame);  // started, nothing owed
    probe->fixedUpdates = 0;
    world.clock().scale = GetParam().timeScale;
    for (int i = 0; i < 60; ++i) world.step(kFrame);
    EXPECT_EQ(probe->fixedUpdates, GetParam().expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FixedSteps,
                         ::testing::Values(FixedStepCase{1.f, 50}, FixedStepCase{0.5f, 25}, FixedStepCase{2.f, 100},
                                           FixedStepCase{0.f, 0}));

TEST(FixedStepsPerFrame, FiveStepsInEverySixFrames) {
    World world;
    LifecycleProbe* probe = world.createObject("A")->addComponent<LifecycleProbe>();
    // Six frames last 0.1 s, which is five steps of 0.02. After frame 1 the time is 0.017, too
    // short for a step; after frame 2 it is 0.033, enough for the first, and each frame up to the
    // sixth then adds one.
    const int expected[] = {0, 1, 1, 1, 1, 1};
    for (int frame = 0; frame < 60; ++frame) {
        int before = probe->fixedUpdates;
        world.step(kFrame);
        EXPECT_EQ(probe->fixedUpdates - before, expected[frame % 6]) << "frame " << frame + 1;
    }
}

TEST(FixedStepsPerFrame, FixedDeltaInsideTheStep) {
    World world;
    LifecycleProbe* probe = world.createObject("A")->addComponent<LifecycleProbe>();
    float seen = 0;
    probe->onHook = [&](std::string_view hook) {
        if (hook == "FixedUpdate") seen = eng::Time::delta();
    };
    // Three frames are enough: the first has no fixed step, the next two have one each. Inside a
    // step delta() is the fixed 0.02, and after the frame it is the frame's own length again.
    for (int i = 0; i < 3; ++i) world.step(kFrame);
    EXPECT_FLOAT_EQ(seen, 0.02f);
    EXPECT_FLOAT_EQ(eng::Time::delta(), kFrame);
}

TEST(FixedStepsPerFrame, DisabledAndInactiveBehavioursGetNone) {
    World world;
    LifecycleProbe* disabled = world.createObject("A")->addComponent<LifecycleProbe>();
    LifecycleProbe* inactive = world.createObject("B")->addComponent<LifecycleProbe>();
    // Lets both probes start while no step is due yet, so their counts are still 0 when they are
    // switched off. The 30 frames that follow would bring an enabled probe 25 steps.
    world.step(kFrame);
    disabled->setEnabled(false);
    inactive->gameObject().setActive(false);
    for (int i = 0; i < 30; ++i) world.step(kFrame);
    EXPECT_EQ(disabled->fixedUpdates, 0);
    EXPECT_EQ(inactive->fixedUpdates, 0);
}

TEST(FrameClock, TimeScaleZeroStopsScaledTimeOnly) {
    World world;
    world.clock().scale = 0;
    for (int i = 0; i < 60; ++i) world.step(kFrame);
    // Scaled time can be compared exactly because each frame adds zero, while the unscaled sum of
    // sixty rounded values of 1/60 needs a tolerance.
    EXPECT_EQ(world.clock().time, 0.0);
    EXPECT_NEAR(world.clock().unscaledTime, 1.0, 1e-5);
    EXPECT_EQ(world.clock().frameCount, 60);
}

} // namespace
} // namespace coretest
