/*
 * Checks when routines and delayed calls run, and what ends them. StartRoutine runs a routine at
 * once up to its first wait, and each world.step() then resumes those whose wait is over. Tests
 * record the frame number at each resume and compare it with exact values, counting from 0 before
 * the first step. Guards inside the coroutines count how many frames were really destroyed, since
 * a routine that merely stops being resumed would look the same from outside. Delayed calls use
 * the same world and clock, but find their operation by name.
 */
#include "engine/core/LifecycleProbe.h"

#include "engine/core/ErrorLines.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace coretest {
namespace {

using eng::GameObject;
using eng::NextFrame;
using eng::Routine;
using eng::RoutineId;
using eng::WaitSeconds;
using eng::WaitSecondsRealtime;
using eng::WaitUntil;
using eng::World;

std::int64_t frame() { return eng::Time::frameCount(); }

// Counts its own destruction: tells whether a routine's frame was really destroyed.
struct FrameGuard {
    // Points outside the coroutine, because the count has to be readable after the frame is gone.
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

// Results go out through pointers, here and in the other routines, so what they point at must live
// until the last resume.
Routine waitThenRecord(float seconds, bool realtime, std::int64_t* resumedAt) {
    if (realtime) co_await WaitSecondsRealtime{seconds};
    else co_await WaitSeconds{seconds};
    *resumedAt = frame();
}

Routine recordFrames(int count, std::vector<std::int64_t>* frames) {
    for (int i = 0; i < count; ++i) {
        co_await NextFrame{};
        frames->push_back(frame());
    }
}

Routine untilFlag(const bool* flag, std::int64_t* resumedAt) {
    co_await WaitUntil{[flag] { return *flag; }};
    *resumedAt = frame();
}

Routine countForever(int* ticks, int* destroyed) {
    // A local of the coroutine, so it is destroyed with the frame even though the loop never ends.
    FrameGuard guard{destroyed};
    for (;;) {
        co_await NextFrame{};
        ++*ticks;
    }
}

Routine child(std::vector<std::string>* log, int frames) {
    log->push_back("child start " + std::to_string(frame()));
    // With frames at 0 this never suspends, and the child finishes inside the call that started
    // it.
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    log->push_back("child end " + std::to_string(frame()));
}

Routine parent(std::vector<std::string>* log, int childFrames) {
    log->push_back("parent start " + std::to_string(frame()));
    co_await child(log, childFrames);
    log->push_back("parent end " + std::to_string(frame()));
}

class Routines : public ::testing::Test {
protected:
    Routines() : owner(world.createObject("Owner")->addComponent<LifecycleProbe>()) {}
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    // Routines still running when the test ends write here until the world goes.
    int ticks = 0, destroyed = 0;
    // Must stay declared before owner, whose initializer creates an object in it.
    World world;
    LifecycleProbe* owner;
};

struct WaitCase {
    const char* name;
    float seconds;
    float timeScale;
    bool realtime;
    std::int64_t expectedFrame;  // -1: still waiting after 120 frames
};

class WaitSecondsResume : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitSecondsResume, OnTheFrameTheTimeIsReached) {
    const WaitCase& c = GetParam();
    // Set before the start, so the whole wait runs at this speed.
    world.clock().scale = c.timeScale;
    std::int64_t resumedAt = -1;
    owner->StartRoutine(waitThenRecord(c.seconds, c.realtime, &resumedAt));
    frames(120);
    EXPECT_EQ(resumedAt, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitSecondsResume,
                         ::testing::Values(WaitCase{"TenthOfASecond", 0.1f, 1, false, 6},
                                           WaitCase{"HalfASecond", 0.5f, 1, false, 30},
                                           WaitCase{"HalfSpeed", 0.1f, 0.5f, false, 12},
                                           WaitCase{"DoubleSpeed", 0.1f, 2, false, 3},
                                           WaitCase{"TimeStopped", 0.1f, 0, false, -1},
                                           WaitCase{"RealtimeWhileStopped", 0.1f, 0, true, 6},
                                           WaitCase{"RealtimeIgnoresSpeed", 0.5f, 2, true, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    std::vector<std::int64_t> frames;
    owner->StartRoutine(recordFrames(3, &frames));
    // The local vector hides the fixture's frames(), hence this->. Two steps more than the routine
    // needs show that it ends after three.
    this->frames(5);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(Routines, StartedInUpdateRunsAtOnceThenResumesNextFrame) {
    std::vector<std::int64_t> frames;
    owner->onHook = [&](std::string_view hook) {
        // The start falls in the middle of frame 2. The routine reaches its first wait right away,
        // but must not be resumed in that same frame, so the first entry is 3.
        if (hook == "Update" && frame() == 2) owner->StartRoutine(recordFrames(2, &frames));
    };
    this->frames(6);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{3, 4}));
}

TEST_F(Routines, WaitUntilResumesOnTheFrameTheConditionHolds) {
    bool flag = false;
    std::int64_t resumedAt = -1;
    owner->StartRoutine(untilFlag(&flag, &resumedAt));
    frames(3);
    EXPECT_EQ(resumedAt, -1);
    // Set between steps, after frame 3, so frame 4 is the first to see it.
    flag = true;
    frames(2);
    EXPECT_EQ(resumedAt, 4);
}

TEST_F(Routines, WaitUntilAlreadyTrueDoesNotWait) {
    bool flag = true;
    std::int64_t resumedAt = -1;
    owner->StartRoutine(untilFlag(&flag, &resumedAt));
    // No step has run: the condition is tested before suspending, and the routine finishes within
    // StartRoutine.
    EXPECT_EQ(resumedAt, 0);
}

struct NestedCase {
    const char* name;
    int childFrames;
    std::vector<std::string> expected;
};

class NestedRoutine : public Routines, public ::testing::WithParamInterface<NestedCase> {};

// The parent must go on in the very frame the child ends, not one later: both end lines carry
// frame 2, or frame 0 when the child never waits.
TEST_P(NestedRoutine, ParentGoesOnWhenTheChildEnds) {
    std::vector<std::string> log;
    owner->StartRoutine(parent(&log, GetParam().childFrames));
    frames(5);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_EQ(world.runningRoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NestedRoutine,
    ::testing::Values(NestedCase{"ChildWaitsTwoFrames", 2, {"parent start 0", "child start 0", "child end 2", "parent end 2"}},
                      NestedCase{"ChildNeverWaits", 0, {"parent start 0", "child start 0", "child end 0", "parent end 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, StopRoutineDestroysItsFrame) {
    RoutineId id = owner->StartRoutine(countForever(&ticks, &destroyed));
    ASSERT_NE(id, 0u);
    frames(3);
    owner->StopRoutine(id);
    // Checked before another step, so stopping from outside destroys the frame at once.
    EXPECT_EQ(destroyed, 1);
    frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(world.runningRoutineCount(), 0u);
}

// Takes the id by pointer because StartRoutine has not returned it yet when the coroutine is
// created. It is filled in by the time the first wait ends.
Routine stopsItself(eng::Behaviour* owner, const RoutineId* id, int* afterStop, int* destroyed) {
    FrameGuard guard{destroyed};
    co_await NextFrame{};
    // A coroutine cannot be destroyed while it is executing, so the stop takes hold when the next
    // wait suspends it.
    owner->StopRoutine(*id);
    co_await NextFrame{};
    ++*afterStop;
}

TEST_F(Routines, RoutineStoppingItselfEndsAtItsNextWait) {
    int afterStop = 0;
    RoutineId id = 0;
    id = owner->StartRoutine(stopsItself(owner, &id, &afterStop, &destroyed));
    frames(1);
    EXPECT_EQ(destroyed, 1);
    frames(3);
    EXPECT_EQ(afterStop, 0);
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutinesForGood) {
    owner->StartRoutine(countForever(&ticks, &destroyed));
    frames(2);
    owner->gameObject().setActive(false);
    EXPECT_EQ(destroyed, 1) << "stopped at once";
    owner->gameObject().setActive(true);
    frames(3);
    // Still the two ticks from before: reactivating the object does not bring its routines back.
    EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, DeactivatingAParentStopsTheChildsRoutines) {
    GameObject* top = world.createObject("Top");
    // Only Top is switched off below. The owner becomes inactive through its parent, which has to
    // be enough to stop its routines.
    owner->transform().setParent(&top->transform());
    owner->StartRoutine(countForever(&ticks, &destroyed));
    top->setActive(false);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Routines, DestroyingTheObjectStopsItsRoutinesAtFrameEnd) {
    owner->StartRoutine(countForever(&ticks, &destroyed));
    frames(1);
    world.destroy(&owner->gameObject());
    frames(1);
    EXPECT_EQ(destroyed, 1);
    frames(2);
    // The routine still ticks in the frame that carries out the destruction, which gives the
    // second tick. After that it is gone.
    EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, DisablingTheBehaviourAloneKeepsThemRunning) {
    owner->StartRoutine(countForever(&ticks, &destroyed));
    owner->setEnabled(false);
    frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(destroyed, 0);
}

// Without waitFirst the object is hidden during the first run, while StartRoutine is still on the
// stack. With it, that happens during a later resume.
Routine hidesItsObject(GameObject* object, bool waitFirst, int* afterHide, int* destroyed) {
    FrameGuard guard{destroyed};
    if (waitFirst) co_await NextFrame{};
    object->setActive(false);
    co_await NextFrame{};
    ++*afterHide;
}

Routine awaitsHider(GameObject* object, bool waitFirst, int* afterHide, int* destroyed) {
    FrameGuard guard{destroyed};
    // Hiding happens in the inner coroutine while this one is suspended on it, so both frames must
    // go. Both add to the same afterHide, so either one running on would show.
    co_await hidesItsObject(object, waitFirst, afterHide, destroyed);
    ++*afterHide;
}

struct HideCase {
    const char* name;
    bool nested;
    bool waitFirst;
};

class RoutineHidesItsObject : public Routines, public ::testing::WithParamInterface<HideCase> {};

TEST_P(RoutineHidesItsObject, EveryFrameOfTheOwnerIsDestroyed) {
    int afterHide = 0;
    GameObject* o = &owner->gameObject();
    const HideCase& c = GetParam();
    owner->StartRoutine(c.nested ? awaitsHider(o, c.waitFirst, &afterHide, &destroyed)
                                 : hidesItsObject(o, c.waitFirst, &afterHide, &destroyed));
    frames(3);
    EXPECT_FALSE(o->activeSelf());
    // One guard for each coroutine: the nested cases have an outer and an inner frame.
    EXPECT_EQ(destroyed, c.nested ? 2 : 1);
    EXPECT_EQ(afterHide, 0);
    EXPECT_EQ(world.runningRoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineHidesItsObject,
                         ::testing::Values(HideCase{"AtOnce", false, false}, HideCase{"Later", false, true},
                                           HideCase{"ChildAtOnce", true, false}, HideCase{"ChildLater", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine throwsAfterAFrame(int* destroyed) {
    FrameGuard guard{destroyed};
    co_await NextFrame{};
    throw std::runtime_error("out of paint");
}

TEST_F(Routines, FailingRoutineIsLoggedAndEnds) {
    // Has to exist before the routine fails, so that it catches the logged line.
    ErrorLines errors;
    owner->StartRoutine(throwsAfterAFrame(&destroyed));
    frames(2);
    EXPECT_TRUE(errors.mention("out of paint"));
    EXPECT_TRUE(errors.mention("Owner"));
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Routines, InactiveObjectCannotStartOne) {
    owner->gameObject().setActive(false);
    // An id of 0 means the start was refused. The routine is not kept for later either, as
    // reactivating the object yields no ticks.
    EXPECT_EQ(owner->StartRoutine(countForever(&ticks, &destroyed)), 0u);
    owner->gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(world.runningRoutineCount(), 0u);
}

// ---------------------------------------------------------------- delayed calls

class DelayedCalls : public Routines {
protected:
    // The hook log is shared between tests, so lines left by an earlier one must go first.
    DelayedCalls() { hookLog().clear(); }
};

TEST_F(DelayedCalls, InvokeRunsTheOperationByNameWhenDue) {
    owner->Invoke("Ping", 0.1f);
    EXPECT_TRUE(owner->IsInvoking("Ping"));
    frames(5);
    EXPECT_TRUE(owner->pings.empty());
    // The call is due at frame 6. Running on to frame 20 shows that it does not repeat.
    frames(15);
    EXPECT_EQ(owner->pings, (std::vector<std::int64_t>{6}));
    EXPECT_FALSE(owner->IsInvoking("Ping"));
}

TEST_F(DelayedCalls, InvokeRepeatingKeepsItsPeriod) {
    owner->InvokeRepeating("Ping", 0.05f, 0.1f);
    frames(20);
    // The first call comes after 0.05 seconds, at frame 3, and the others 6 frames apart. The next
    // would be at 21, just past the 20 steps run.
    EXPECT_EQ(owner->pings, (std::vector<std::int64_t>{3, 9, 15}));
    EXPECT_TRUE(owner->IsInvoking("Ping"));
    owner->CancelInvoke();
    // Long enough to pass frames 21 and 27, where calls would have come without the cancel.
    frames(10);
    EXPECT_EQ(owner->pings.size(), 3u);
    EXPECT_FALSE(owner->IsInvoking("Ping"));
}

TEST_F(DelayedCalls, CancelInvokeByName) {
    owner->Invoke("Ping", 0.05f);
    owner->CancelInvoke("Ping");
    EXPECT_FALSE(owner->IsInvoking("Ping"));
    frames(10);
    EXPECT_TRUE(owner->pings.empty());
}

TEST_F(DelayedCalls, FollowScaledTime) {
    world.clock().scale = 0;
    owner->Invoke("Ping", 0.05f);
    frames(10);
    EXPECT_TRUE(owner->pings.empty());
    world.clock().scale = 1;
    // None of the delay was used up while time stood still, so it takes the full 3 frames from
    // here.
    frames(3);
    EXPECT_EQ(owner->pings.size(), 1u);
}

struct BadInvokeCase {
    const char* name;
    const char* operation;
};

class BadInvoke : public DelayedCalls, public ::testing::WithParamInterface<BadInvokeCase> {};

TEST_P(BadInvoke, LogsAnErrorAndCallsNothing) {
    ErrorLines errors;
    // The name is checked in this call, before any step. The delay of 0 means a wrongly accepted
    // call would show within the two frames below.
    owner->Invoke(GetParam().operation, 0);
    EXPECT_TRUE(errors.mention(GetParam().operation));
    EXPECT_TRUE(errors.mention("Owner"));
    EXPECT_FALSE(owner->IsInvoking(GetParam().operation));
    frames(2);
    EXPECT_TRUE(owner->pings.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInvoke,
                         ::testing::Values(BadInvokeCase{"UnknownName", "Pong"},
                                           BadInvokeCase{"NeedsAnArgument", "PingWith"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayedCalls, EndWithTheObjectsDestruction) {
    owner->InvokeRepeating("Ping", 0.05f, 0.05f);
    world.destroy(&owner->gameObject());
    frames(1);
    frames(10);
    // Reads the shared log because owner is destroyed by the end of the first frame. The first
    // call was due at frame 3, so none may appear.
    EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "Owner.Ping"), 0);
}

} // namespace
} // namespace coretest
