/*
 * Each awaitable records in the waiting routine's promise what it waits for, against the current
 * world's clock where time matters.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace eng {

bool Routine::await_suspend(Handle parent) {
    parent.promise().wait.kind = RoutineWait::Kind::Child;
    // Recorded before release() gives the child up to the world. If startChildRoutine returns
    // false, the parent carries on without suspending.
    parent.promise().wait.childDone = handle_.promise().done;
    return World::current().startChildRoutine(release());
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait.kind = RoutineWait::Kind::ScaledSeconds;
    // An absolute deadline, fixed when the wait begins: 2 seconds awaited at time 10 gives 12.
    h.promise().wait.until = World::current().clock().time + seconds;
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait.kind = RoutineWait::Kind::UnscaledSeconds;
    h.promise().wait.until = World::current().clock().unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait.kind = RoutineWait::Kind::NextFrame;
    h.promise().wait.afterFrame = World::current().clock().frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait.kind = RoutineWait::Kind::Until;
    h.promise().wait.predicate = condition;
}

} // namespace eng
