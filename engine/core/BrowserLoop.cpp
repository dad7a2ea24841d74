#include "engine/core/BrowserLoop.h"

#ifdef __EMSCRIPTEN__
#include "engine/core/Application.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

struct LoopState {
    Application* app = nullptr;
    Clock::time_point last;
};

LoopState state;

// A tab that was hidden resumes with one long step at most, not a jump of minutes.
constexpr float kLongestStepSeconds = 0.25f;

void browserFrame() {
    Application& app = *state.app;
    if (app.quitRequested()) {
        emscripten_cancel_main_loop();
        return;
    }
    auto now = Clock::now();
    float dt = std::min(std::chrono::duration<float>(now - state.last).count(), kLongestStepSeconds);
    state.last = now;
    app.world().setDecorationsResting(!app.inFront());
    app.frame(dt);
}

} // namespace

void BrowserLoop::run(Application& app) {
    state.app = &app;
    state.last = Clock::now();
    // 0 frames a second: the browser's own pace (requestAnimationFrame); true: this call
    // unwinds to the page instead of returning.
    emscripten_set_main_loop(&browserFrame, 0, true);
    __builtin_unreachable();
}

} // namespace eng
#endif
