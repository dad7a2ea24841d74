#include "engine/core/Application.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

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

namespace {

// An overlay canvas holding 400 rects nested one in the other, each a 40-pixel square
// with an image, 2 pixels up and right of its parent.
struct NestedRects {
    eng::World world;
    eng::HeadlessRenderer renderer;
    eng::RectTransform* outermost = nullptr;
    NestedRects() {
        nlohmann::json inner = nlohmann::json::array();
        for (int i = 399; i >= 0; --i) {
            nlohmann::json rect = {{"name", "Rect" + std::to_string(i)},
                                   {"rect", {{"size", {40, 40}}, {"anchoredPosition", {i ? 2 : -400, i ? 2 : -400}}}},
                                   {"components", {{{"type", "Image"}, {"color", i % 2 ? "#336699" : "#6699cc"}}}},
                                   {"children", inner}};
            inner = nlohmann::json::array({rect});
        }
        nlohmann::json scene = {{"objects", {{{"name", "Canvas"}, {"rect", nlohmann::json::object()},
                                              {"components", {{{"type", "Canvas"}}}}, {"children", inner}}}}};
        eng::SceneLoader::addObjects(world, scene, "nested.json");
        outermost = static_cast<eng::RectTransform*>(&world.find("Canvas/Rect0")->transform());
        eng::RenderSystem::updateCanvasLayouts(world);
        eng::RenderSystem::drawWorld(renderer, world);
    }
};

// A frame of the 400 nested rects, nothing changed.
void BM_Frame400NestedRectsStill(benchmark::State& state) {
    NestedRects scene;
    for (auto _ : state) {
        eng::RenderSystem::updateCanvasLayouts(scene.world);
        eng::RenderSystem::drawWorld(scene.renderer, scene.world);
    }
}
BENCHMARK(BM_Frame400NestedRectsStill)->Unit(benchmark::kMillisecond);

// A frame of the 400 nested rects with the outermost moved: every rect is placed again.
void BM_Frame400NestedRectsMoving(benchmark::State& state) {
    NestedRects scene;
    int step = 0;
    for (auto _ : state) {
        scene.outermost->anchoredPosition = {float(step++ % 2), 0};
        eng::RenderSystem::updateCanvasLayouts(scene.world);
        eng::RenderSystem::drawWorld(scene.renderer, scene.world);
    }
}
BENCHMARK(BM_Frame400NestedRectsMoving)->Unit(benchmark::kMillisecond);

} // namespace
