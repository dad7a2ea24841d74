#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class Behaviour;

// The waiting routines of a world: each owned by a behaviour, resumed once a frame when
// what it waits for has come, and destroyed when it ends or is stopped. A routine that
// is running when it is stopped ends at its next wait.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineId start(Behaviour& owner, Routine routine);
    // A routine awaited by the running one; false when the awaiting one goes straight on.
    bool startChild(Routine::Handle child);
    void resumeDue(const FrameClock& clock);
    // Real seconds until the soonest wait ends: 0 for a routine waiting a frame;
    // conditions and children are not counted (they are polled).
    double secondsUntilDue(const FrameClock& clock) const;
    void stop(RoutineId id);
    void stopAll(const Behaviour& owner);
    std::size_t runningCount() const;
    void clear();

private:
    struct Slot;
    void run(Slot& slot);
    void resumeParent(RoutineId parentId);

    std::vector<std::unique_ptr<Slot>> slots_;
    RoutineId nextId_ = 1;
    Behaviour* runningOwner_ = nullptr;
    Slot* runningSlot_ = nullptr;
};

} // namespace eng
