#include "engine/services/Analytics.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The cost of one analytics event with a history of state.range(0) events already in the
// file (under TMPDIR; point it at the disk to be measured). It should not grow with the
// history.
void BM_AnalyticsEventWithHistory(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "analytics-bench-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data());
    fs::path file = folder / "analytics.sqlite";
    {
        eng::AnalyticsLog log(file);
        std::vector<eng::AnalyticsEvent> history;
        for (int i = 0; i < state.range(0); ++i) history.push_back({"2026-12-24T10:00:00", "Level 1 Started", {{"Level Started", 1}}});
        log.appendAll(history);
    }
    {
        eng::Analytics analytics(file, true);
        int level = 0;
        for (auto _ : state) analytics.logEvent("Level " + std::to_string(++level % 100) + " Started", {{"Level Started", level}});
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_AnalyticsEventWithHistory)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
