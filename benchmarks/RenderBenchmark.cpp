#include "engine/core/Application.h"
#include "engine/core/LaunchOptions.h"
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

// Drawing alone: clear, every camera's sprites, every canvas.
void BM_DrawDemoFrame(benchmark::State& state) {
    eng::Application& app = demoApplication();
    auto* render = app.system<eng::RenderSystem>();
    if (!render) {
        state.SkipWithError("no render system");
        return;
    }
    for (auto _ : state) eng::RenderSystem::drawWorld(render->renderer(), app.world());
    state.counters["drawCalls"] = double(render->renderer().drawCallsThisFrame());
}
BENCHMARK(BM_DrawDemoFrame)->Unit(benchmark::kMillisecond);

// A whole frame of the loop with the demo scene (every system, drawing included).
void BM_DemoFrame(benchmark::State& state) {
    eng::Application& app = demoApplication();
    for (auto _ : state) app.frame();
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond);

} // namespace
