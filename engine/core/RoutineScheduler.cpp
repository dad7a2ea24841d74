/*
 * Runs each routine in a slot that owns its coroutine frame. start() resumes it up to its first
 * wait, the wait is kept in the coroutine's promise, and resumeDue() checks that wait on each pass
 * and calls run() when it is over. runningOwner_ and runningSlot_ tell startChild() which routine
 * is awaiting. Routines can start or stop others while slots_ is being walked, so an ended one
 * only loses its handle, and resumeDue() erases the empty slots after its loop.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace eng {

struct RoutineScheduler::Slot {
    RoutineId id = 0;
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    // Tested before each timed resume in resumeDue(): once it has expired, the routine is
    // destroyed there instead of resumed, and owner is not touched.
    std::weak_ptr<char> ownerLife;
    RoutineId parentId = 0;  // the routine that awaits this one
    bool running = false;    // resumed and not yet back at a wait (may be nested)
    bool stopRequested = false;
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::clear() {
    for (auto& slot : slots_)
        if (slot->handle) slot->handle.destroy();
    slots_.clear();
}

RoutineId RoutineScheduler::start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::warning("a routine cannot start on '" + owner.gameObject().path() + "': the object is inactive");
        return 0;
    }
    auto slot = std::make_unique<Slot>();
    slot->id = nextId_++;
    // From here the slot owns the frame. On the early returns above it is still owned by the
    // routine parameter, whose destructor destroys it.
    slot->handle = routine.release();
    slot->owner = &owner;
    slot->ownerLife = owner.watch();
    Slot* raw = slot.get();
    slots_.push_back(std::move(slot));
    RoutineId id = raw->id;
    run(*raw);
    return id;
}

bool RoutineScheduler::startChild(Routine::Handle child) {
    Routine routine(child);
    Slot* parent = runningSlot_;
    if (!runningOwner_ || !parent) return true;
    // Copied before start(), because a child that ends at once has its promise destroyed in there.
    // Its parentId is still 0 at that moment, so run() does not resume the parent; the return
    // value below does that.
    std::shared_ptr<bool> done = child.promise().done;
    RoutineId id = start(*runningOwner_, std::move(routine));
    for (auto& slot : slots_)
        if (slot->id == id && slot->handle) slot->parentId = parent->id;
    // A child that ended at once lets its parent go straight on.
    return !*done || parent->stopRequested;
}

// Lets the parent go on in the same pass in which its child ends. With the parent in slot 0 and
// the child in slot 1, the parent was already polled when the child finishes, and would otherwise
// wait another frame.
void RoutineScheduler::resumeParent(RoutineId parentId) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = *slots_[i];
        if (slot.id != parentId || !slot.handle || slot.running) continue;
        const RoutineWait& w = slot.handle.promise().wait;
        if (w.kind == RoutineWait::Kind::Child && w.childDone && *w.childDone) run(slot);
        return;
    }
}

void RoutineScheduler::run(Slot& slot) {
    // Runs nest when a routine starts another one, so the previous pair is kept here and put back
    // after the resume.
    Behaviour* previousOwner = runningOwner_;
    Slot* previousSlot = runningSlot_;
    runningOwner_ = slot.owner;
    runningSlot_ = &slot;
    // Cleared so that the old wait cannot be read again; the next awaiter fills it in.
    slot.handle.promise().wait = {};
    slot.running = true;
    slot.handle.resume();
    slot.running = false;
    runningOwner_ = previousOwner;
    runningSlot_ = previousSlot;
    auto& promise = slot.handle.promise();
    // The exception is logged and goes no further, so the other routines still run. A failed
    // routine also reaches its final suspend, and so counts as done for its parent.
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::error("a routine of '" + slot.owner->gameObject().path() + "' failed: " + e.what());
        } catch (...) {
            Log::error("a routine of '" + slot.owner->gameObject().path() + "' failed");
        }
        promise.error = nullptr;
    }
    if (slot.handle.done() || slot.stopRequested) {
        bool finished = slot.handle.done() && !slot.stopRequested;
        slot.handle.destroy();
        slot.handle = {};
        if (finished && slot.parentId) resumeParent(slot.parentId);
    }
}

void RoutineScheduler::resumeDue(const FrameClock& clock) {
    // Fixed before the loop: routines started during this pass are appended past count and are
    // first polled on the next one.
    size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
        Slot& slot = *slots_[i];
        if (!slot.handle) continue;
        if (slot.ownerLife.expired()) {
            slot.handle.destroy();
            slot.handle = {};
            continue;
        }
        const RoutineWait& w = slot.handle.promise().wait;
        bool due = false;
        switch (w.kind) {
        case RoutineWait::Kind::None: due = true; break;
        case RoutineWait::Kind::NextFrame: due = clock.frameCount > w.afterFrame; break;
        // The small tolerance absorbs rounding in the summed time: a wait until 2.0 is due at
        // 1.9999999995.
        case RoutineWait::Kind::ScaledSeconds: due = clock.time >= w.until - 1e-9; break;
        case RoutineWait::Kind::UnscaledSeconds: due = clock.unscaledTime >= w.until - 1e-9; break;
        case RoutineWait::Kind::Until: due = w.predicate && w.predicate(); break;
        case RoutineWait::Kind::Child: due = *w.childDone; break;
        }
        if (due) run(*slots_[i]);
    }
    std::erase_if(slots_, [](auto& slot) { return !slot->handle; });
}

double RoutineScheduler::secondsUntilDue(const FrameClock& clock) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& slot : slots_) {
        if (!slot->handle || slot->ownerLife.expired()) continue;
        const RoutineWait& w = slot->handle.promise().wait;
        switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return 0;
        case RoutineWait::Kind::ScaledSeconds:
            // Turns game time into real time: 2 scaled seconds left at scale 0.5 take 4 real ones.
            // At scale 0 the wait does not come nearer and is left out; with no timed wait the
            // result is infinity.
            if (clock.scale > 0) soonest = std::min(soonest, (w.until - clock.time) / clock.scale);
            break;
        case RoutineWait::Kind::UnscaledSeconds: soonest = std::min(soonest, w.until - clock.unscaledTime); break;
        case RoutineWait::Kind::Until:
        case RoutineWait::Kind::Child: break;
        }
    }
    return std::max(soonest, 0.0);
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& slot : slots_) {
        if (slot->id != id || !slot->handle) continue;
        // A coroutine may only be destroyed while suspended, so a running one is flagged and run()
        // destroys it once it is back.
        if (slot->running) {
            slot->stopRequested = true;
            continue;
        }
        slot->handle.destroy();
        slot->handle = {};
    }
}

void RoutineScheduler::stopAll(const Behaviour& owner) {
    for (auto& slot : slots_) {
        if (slot->owner != &owner || !slot->handle) continue;
        if (slot->running) {
            slot->stopRequested = true;
            continue;
        }
        slot->handle.destroy();
        slot->handle = {};
    }
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return s->handle && !s->stopRequested; }));
}

} // namespace eng
