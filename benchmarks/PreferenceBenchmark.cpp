#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder under TMPDIR (point TMPDIR at the disk to be measured), filled
// with a few hundred keys like the game's so lookups do not hit a trivially small table.
class BenchmarkStore {
public:
    BenchmarkStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        store_ = eng::PreferenceStore::open(folder_ / "prefs.sqlite");
        for (int i = 0; i < 300; ++i) store_->setInt("Filler" + std::to_string(i), i);
        store_->setInt("HeartsLeft", 5);
        store_->setString("TimeRecorded2", "14-09-37");
    }
    ~BenchmarkStore() {
        store_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    eng::PreferenceStore& operator*() { return *store_; }

private:
    fs::path folder_;
    std::unique_ptr<eng::PreferenceStore> store_;
};

void BM_PreferenceGetInt(benchmark::State& state) {
    BenchmarkStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).getInt("HeartsLeft", -1));
}
BENCHMARK(BM_PreferenceGetInt);

void BM_PreferenceGetString(benchmark::State& state) {
    BenchmarkStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).getString("TimeRecorded2"));
}
BENCHMARK(BM_PreferenceGetString);

// Each write is committed and synced to disk before it returns.
void BM_PreferenceSetIntDurable(benchmark::State& state) {
    BenchmarkStore store;
    int value = 0;
    for (auto _ : state) (*store).setInt("HeartsLeft", ++value);
}
BENCHMARK(BM_PreferenceSetIntDurable)->Unit(benchmark::kMicrosecond);

} // namespace
