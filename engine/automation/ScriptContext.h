#pragma once
#include "engine/automation/AutomationPorts.h"
#include "engine/automation/EventHistory.h"

#include <filesystem>
#include <functional>

namespace eng {

class World;

// What the commands of a running script act on: the world, the frame loop, the
// simulated device, the screenshot writer, and what was seen since the script began.
class ScriptContext {
public:
    using ScreenshotWriter = std::function<bool(const std::filesystem::path&)>;

    // `history` holds what was seen since the run began; it must outlive the context.
    ScriptContext(World& world, std::function<void()> frame, const EventHistory& history);

    World& world() const { return world_; }
    void runFrames(int count);

    AutomationInput* input() const { return input_; }
    void useInput(AutomationInput* input) { input_ = input; }

    bool canScreenshot() const { return static_cast<bool>(screenshot_); }
    void setScreenshotWriter(ScreenshotWriter writer) { screenshot_ = std::move(writer); }
    bool screenshot(const std::filesystem::path& file) const { return screenshot_ && screenshot_(file); }

    AutomationPorts& ports() const { return AutomationPorts::instance(); }
    const EventHistory& history() const { return history_; }

private:
    World& world_;
    std::function<void()> frame_;
    AutomationInput* input_;
    ScreenshotWriter screenshot_;
    const EventHistory& history_;
};

} // namespace eng
