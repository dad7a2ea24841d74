// Scene loading and the frame loop of the engine core.
//   build/<dir>/benchmarks/engine_bench --benchmark_filter='Core'
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/data/SceneList.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TemplateCache.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A behaviour with the kind of fields level objects carry.
class BenchLevelPiece : public eng::Behaviour {
public:
    int points = 0;
    float delay = 0;
    std::string caption;
    eng::Ref<eng::GameObject> partner;
    void Update() override { delay += 1; }
};

// The cheapest behaviour that still runs every frame.
class BenchTicker : public eng::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

ENGINE_REGISTER(BenchLevelPiece, eng::Behaviour) {
    type.field("points", &BenchLevelPiece::points);
    type.field("delay", &BenchLevelPiece::delay);
    type.field("caption", &BenchLevelPiece::caption);
    type.field("partner", &BenchLevelPiece::partner);
}

ENGINE_REGISTER(BenchTicker, eng::Behaviour) {}

using nlohmann::json;

constexpr int kLevels = 100;
constexpr int kObjectsPerLevel = 50;

// One level: a root with two behaviours and 49 pieces in groups of 7, each piece
// pointing at its group. Refs start with `refBase` ("" inside a template, whose refs
// start at its root; the level's path inside a scene).
json levelTree(int level, const std::string& refBase) {
    json root = {{"name", "Level" + std::to_string(level)},
                 {"components", json::array({{{"type", "BenchTicker"}},
                                             {{"type", "BenchLevelPiece"}, {"points", level}, {"caption", "level"}}})}};
    json groups = json::array();
    for (int g = 0; g < 7; ++g) {
        std::string groupName = "Group" + std::to_string(g);
        json group = {{"name", groupName}, {"position", {g * 10.0, 0}}, {"children", json::array()}};
        for (int p = 0; p < 6; ++p)
            group["children"].push_back({{"name", "Piece" + std::to_string(p)},
                                         {"position", {p * 1.5, p * 2.0}},
                                         {"components", json::array({{{"type", "BenchLevelPiece"},
                                                                      {"points", p},
                                                                      {"delay", 0.5},
                                                                      {"caption", "piece"},
                                                                      {"partner", refBase + groupName}}})}});
        groups.push_back(group);
    }
    root["children"] = groups;
    return root;
}

// Like the chapter-1 play scene: a few active objects and 100 level trees of which
// only the first is active. With `includes`, each level lives in its own template file.
struct PlayScene {
    std::filesystem::path dir;
    eng::SceneList list;

    explicit PlayScene(bool includes) {
        dir = std::filesystem::temp_directory_path() / ("core-bench-" + std::to_string(getpid()) + (includes ? "-t" : "-i"));
        std::filesystem::create_directories(dir / "templates" / "levels");
        json objects = json::array({{{"name", "GameManager"}, {"components", json::array({{{"type", "BenchTicker"}}})}},
                                    {{"name", "Levels"}, {"children", json::array()}}});
        for (int level = 1; level <= kLevels; ++level) {
            json entry;
            if (includes) {
                std::string name = "levels/Level" + std::to_string(level);
                std::ofstream(dir / "templates" / (name + ".json")) << levelTree(level, "").dump();
                entry = {{"template", name}};
            } else {
                entry = levelTree(level, "Levels/Level" + std::to_string(level) + "/");
            }
            entry["active"] = level == 1;
            objects[1]["children"].push_back(entry);
        }
        std::ofstream(dir / "Play.json") << json{{"objects", objects}}.dump();
        list = eng::SceneList::fromEntries({{"Play", dir / "Play.json"}});
        eng::SceneLoader::setTemplateDir(dir / "templates");
    }
    ~PlayScene() {
        eng::SceneLoader::setTemplateDir({});
        std::filesystem::remove_all(dir);
    }
};

// `coldTemplates`: every load reads and parses the level files again, as the first
// visit of the scene does.
void loadPlayScene(benchmark::State& state, bool includes, bool coldTemplates = false) {
    PlayScene scene(includes);
    eng::World world;
    world.setSceneList(scene.list);
    if (!world.loadSceneNow("Play")) {
        state.SkipWithError("the generated scene does not load");
        return;
    }
    state.counters["objects"] = static_cast<double>(world.objectCount());
    for (auto _ : state) {
        state.PauseTiming();
        world.clear();
        if (coldTemplates) eng::TemplateCache::instance().clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(world.loadSceneNow("Play"));
    }
}

void BM_CoreLoadPlayScene(benchmark::State& state) { loadPlayScene(state, false); }
void BM_CoreLoadPlaySceneFromTemplates(benchmark::State& state) { loadPlayScene(state, true); }
void BM_CoreLoadPlaySceneFromTemplatesCold(benchmark::State& state) { loadPlayScene(state, true, true); }

void BM_CoreFrameWith500Behaviours(benchmark::State& state) {
    eng::World world;
    for (int i = 0; i < 500; ++i) world.createObject("Ticker" + std::to_string(i))->addComponent<BenchTicker>();
    world.step(1.f / 60);
    for (auto _ : state) world.step(1.f / 60);
    state.SetItemsProcessed(state.iterations() * 500);
}

void BM_CoreFrameInPlayScene(benchmark::State& state) {
    PlayScene scene(false);
    eng::World world;
    world.setSceneList(scene.list);
    if (!world.loadSceneNow("Play")) {
        state.SkipWithError("the generated scene does not load");
        return;
    }
    world.step(1.f / 60);
    for (auto _ : state) world.step(1.f / 60);
}

} // namespace

BENCHMARK(BM_CoreLoadPlayScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreLoadPlaySceneFromTemplates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreLoadPlaySceneFromTemplatesCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreFrameWith500Behaviours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoreFrameInPlayScene)->Unit(benchmark::kMicrosecond);
