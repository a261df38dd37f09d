// What a level's background costs when its scene starts: drawn from the SVG
// document (the first time, or after the picture changed) against read back
// from the data folder's cache (every later time).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/storage/DataFolder.h"
#include "play/BackgroundManager.h"

namespace {

namespace fs = std::filesystem;

void UseBenchFolder() {
    static const bool once = [] {
        const fs::path folder = fs::temp_directory_path() / ("letterloom-bench-bg-" + std::to_string(::getpid()));
        return engine::DataFolder::Set(folder);
    }();
    benchmark::DoNotOptimize(once);
}

const std::string kPicture = BackgroundManager::ShippedBackgrounds().front();

void BM_BackgroundDrawn(benchmark::State& state) {
    UseBenchFolder();
    const fs::path cached =
        BackgroundManager::CacheFile(kPicture, BackgroundManager::kTextureWidth, BackgroundManager::kTextureHeight);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(cached);
        state.ResumeTiming();
        benchmark::DoNotOptimize(BackgroundManager::LoadTexture(kPicture, BackgroundManager::kTextureWidth,
                                                                BackgroundManager::kTextureHeight));
    }
}
BENCHMARK(BM_BackgroundDrawn)->Unit(benchmark::kMillisecond);

void BM_BackgroundFromCache(benchmark::State& state) {
    UseBenchFolder();
    BackgroundManager::LoadTexture(kPicture, BackgroundManager::kTextureWidth, BackgroundManager::kTextureHeight);
    for (auto _ : state)
        benchmark::DoNotOptimize(BackgroundManager::LoadTexture(kPicture, BackgroundManager::kTextureWidth,
                                                                BackgroundManager::kTextureHeight));
}
BENCHMARK(BM_BackgroundFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
