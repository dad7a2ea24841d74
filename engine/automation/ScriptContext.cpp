/*
 * Keeps what script commands act on, takes the input device from the ports at construction, and
 * advances the game by calling the frame callback.
 */
#include "engine/automation/ScriptContext.h"

namespace eng {

ScriptContext::ScriptContext(World& world, std::function<void()> frame, const EventHistory& history)
    : world_(world), frame_(std::move(frame)), input_(AutomationPorts::instance().input()), history_(history) {}

void ScriptContext::runFrames(int count) {
    for (int i = 0; i < count; ++i) frame_();
}

} // namespace eng
