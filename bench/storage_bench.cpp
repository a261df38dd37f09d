// What a save costs: every preference change and every record save goes
// through a synced whole-file write, so this is the price of "no change lost".
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/FileIO.h"
#include "engine/storage/Preferences.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
    fs::path folder = fs::temp_directory_path() / ("letterloom-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

void BM_AtomicWrite(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) benchmark::DoNotOptimize(engine::WriteTextFileAtomic(folder / "record.json", text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    fs::remove_all(folder);
}
BENCHMARK(BM_AtomicWrite)->Arg(1 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);

void BM_PreferencesSetInt(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    {
        engine::Preferences prefs(folder / "prefs.json");
        for (int i = 0; i < 30; ++i) prefs.SetInt("key" + std::to_string(i), i);  // a store of realistic size
        int value = 0;
        for (auto _ : state) prefs.SetInt("NumOfLevelPassed", ++value);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_PreferencesSetInt)->Unit(benchmark::kMicrosecond);

void BM_PreferencesGetInt(benchmark::State& state) {
    engine::Preferences prefs;
    for (int i = 0; i < 30; ++i) prefs.SetInt("key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.GetInt("key17"));
}
BENCHMARK(BM_PreferencesGetInt);

}  // namespace
