/*
 * Holds the single hook log that all probes append to, turns it into one space-separated line, and
 * registers LifecycleProbe with its two operations.
 */
#include "engine/core/LifecycleProbe.h"

#include "engine/core/Reflect.h"

namespace coretest {

std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

std::string hookLogText() {
    std::string text;
    for (auto& entry : hookLog()) text += (text.empty() ? "" : " ") + entry;
    return text;
}

ENGINE_REGISTER(LifecycleProbe, eng::Behaviour) {
    type.op("Ping", &LifecycleProbe::Ping);
    type.op("PingWith", &LifecycleProbe::PingWith);
}

} // namespace coretest
