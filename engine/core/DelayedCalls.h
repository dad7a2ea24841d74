#pragma once
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Behaviour;

// Calls of a behaviour's no-argument operations by name after a delay (and repeated
// every so often, if asked), on scaled game time. They end with the behaviour.
class DelayedCalls {
public:
    using Caller = std::function<void(Behaviour&, const OperationInfo&)>;

    // False (and an error in the log) when the behaviour has no such operation.
    bool add(Behaviour& owner, const std::string& operation, double due, float repeat);
    void cancel(const Behaviour& owner, const std::string* operation);
    bool isInvoking(const Behaviour& owner, const std::string& operation) const;
    // Calls what is due; calls made meanwhile wait for the next frame.
    void runDue(double now, const Caller& call);
    // The game time the soonest call is due at; infinity when none waits.
    double nextDue() const;
    void clear() { calls_.clear(); }

private:
    struct Call {
        std::uint64_t serial = 0;
        Behaviour* owner = nullptr;
        std::weak_ptr<char> ownerLife;
        std::string operation;
        double due = 0;
        float repeat = 0;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::uint64_t serial_ = 0;
};

} // namespace eng
