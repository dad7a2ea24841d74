/*
 * Keeps delayed calls in a list and makes the due ones through the caller passed to runDue.
 * Cancelling only marks an entry; runDue erases marked entries and those of dead owners at its
 * end.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace eng {

bool DelayedCalls::add(Behaviour& owner, const std::string& operation, double due, float repeat) {
    const TypeInfo* type = owner.typeInfo();
    // Checked here because runDue dereferences the same lookup without a test.
    if (!type || !type->findOperation(operation, ArgKind::None)) {
        Log::error("cannot invoke '" + operation + "' on '" + owner.gameObject().path() +
                   "': no such operation without argument");
        return false;
    }
    calls_.push_back({++serial_, &owner, owner.watch(), operation, due, std::max(0.f, repeat), false});
    return true;
}

// A null operation cancels all the calls of this owner.
void DelayedCalls::cancel(const Behaviour& owner, const std::string* operation) {
    for (auto& entry : calls_)
        if (entry.owner == &owner && (!operation || entry.operation == *operation)) entry.cancelled = true;
}

bool DelayedCalls::isInvoking(const Behaviour& owner, const std::string& operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](auto& c) {
        return !c.cancelled && c.owner == &owner && c.operation == operation && !c.ownerLife.expired();
    });
}

void DelayedCalls::runDue(double now, const Caller& call) {
    // Calls made by a delayed call wait for the next frame.
    std::vector<std::uint64_t> due;
    // The small slack absorbs rounding in summed frame times: 0.9999999999 counts as having
    // reached 1.
    for (auto& entry : calls_)
        if (!entry.cancelled && now >= entry.due - 1e-9) due.push_back(entry.serial);
    for (std::uint64_t serial : due) {
        // Looked up afresh by serial, since an earlier call may have added entries and moved the
        // list, cancelled this one or cleared them all.
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](auto& c) { return c.serial == serial; });
        if (it == calls_.end() || it->cancelled) continue;
        if (it->ownerLife.expired()) {
            it->cancelled = true;
            continue;
        }
        // Owner and name are copied out because the call below may invalidate the iterator.
        Behaviour* owner = it->owner;
        std::string operation = it->operation;
        // Rescheduled before the call, so that the operation can cancel its own repeat. The step
        // is from the due time, not from now: due at 1.0, repeated every 0.5 and run at 1.2, it is
        // next due at 1.5.
        if (it->repeat > 0) it->due += it->repeat;
        else it->cancelled = true;
        call(*owner, *owner->typeInfo()->findOperation(operation, ArgKind::None));
    }
    std::erase_if(calls_, [](auto& c) { return c.cancelled || c.ownerLife.expired(); });
}

double DelayedCalls::nextDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    // The result can lie in the past when a call is overdue.
    for (const Call& c : calls_)
        if (!c.cancelled && !c.ownerLife.expired()) soonest = std::min(soonest, c.due);
    return soonest;
}

} // namespace eng
