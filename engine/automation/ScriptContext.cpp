#include "engine/automation/ScriptContext.h"

namespace eng {

ScriptContext::ScriptContext(World& world, std::function<void()> frame)
    : world_(world), frame_(std::move(frame)), input_(AutomationPorts::instance().input()) {}

void ScriptContext::runFrames(int count) {
    for (int i = 0; i < count; ++i) frame_();
}

} // namespace eng
