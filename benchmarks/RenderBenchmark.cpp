#include "engine/core/Application.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The demo scene headless at 1080 x 1920, set up once and warmed (text and emoji caches).
eng::Application& demoApplication() {
    static eng::Application* app = [] {
        auto* a = new eng::Application({"render-benchmark", "Render benchmark", {}});
        eng::LaunchOptions options;
        options.headless = true;
        options.profile = std::filesystem::temp_directory_path() / "render-benchmark-profile";
        if (!a->setUp(options) || !a->world().loadSceneNow("Demo")) std::abort();
        a->runFrames(2);
        return a;
    }();
    return *app;
}

eng::Renderer* demoRenderer(benchmark::State& state) {
    auto* render = demoApplication().system<eng::RenderSystem>();
    if (!render) state.SkipWithError("no render system");
    return render ? &render->renderer() : nullptr;
}

// Drawing alone, the whole screen every time (as after a scene load).
void BM_DrawDemoFrameWhole(benchmark::State& state) {
    eng::Renderer* renderer = demoRenderer(state);
    if (!renderer) return;
    for (auto _ : state) {
        renderer->invalidate();
        eng::RenderSystem::drawWorld(*renderer, demoApplication().world());
    }
    state.counters["drawCalls"] = double(renderer->drawCallsThisFrame());
}
BENCHMARK(BM_DrawDemoFrameWhole)->Unit(benchmark::kMillisecond);

// Drawing alone while one sprite moves: only the part that changed is drawn again.
void BM_DrawDemoFrameOneSpriteMoving(benchmark::State& state) {
    eng::Renderer* renderer = demoRenderer(state);
    if (!renderer) return;
    eng::GameObject* apple = demoApplication().world().find("World/Apple flipped");
    if (!apple) {
        state.SkipWithError("the demo scene has no World/Apple flipped");
        return;
    }
    const eng::Vec3 home = apple->transform().position();
    int step = 0;
    for (auto _ : state) {
        apple->transform().setPosition(home + eng::Vec3{0.02f * float(step++ % 50), 0, 0});
        eng::RenderSystem::drawWorld(*renderer, demoApplication().world());
    }
    apple->transform().setPosition(home);
    state.counters["pixelsRedrawn"] = double(renderer->pixelsRedrawnLastFrame());
}
BENCHMARK(BM_DrawDemoFrameOneSpriteMoving)->Unit(benchmark::kMillisecond);

// Drawing alone, nothing changed since the last frame.
void BM_DrawDemoFrameStill(benchmark::State& state) {
    eng::Renderer* renderer = demoRenderer(state);
    if (!renderer) return;
    for (auto _ : state) eng::RenderSystem::drawWorld(*renderer, demoApplication().world());
}
BENCHMARK(BM_DrawDemoFrameStill)->Unit(benchmark::kMillisecond);

// A whole frame of the loop with the demo scene (every system, drawing included, still).
void BM_DemoFrame(benchmark::State& state) {
    eng::Application& app = demoApplication();
    for (auto _ : state) app.frame();
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond);

} // namespace
