// What a save costs: every preference change and every record save goes
// through a synced whole-file write, so this is the price of "no change lost".
// A save after a find is split in two: the text of both records, made on the
// main thread, and the writes of both files with their backups, made on the
// save thread.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/RecordFile.h"
#include "engine/storage/Resources.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "puzzle/Level.h"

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

// The player record and a 10 x 11 level with a few finds, as during play.
void FillRecords() {
    static bool filled = false;
    if (filled) return;
    filled = true;
    GameData::Shared().Classic().SetCurrentLevelName("Level_100");
    Level level;
    const std::optional<std::string> text = engine::Resources::LoadText("Levels/Production/EN/Level_100");
    if (text) level.ReadJsonText(*text, "Level_100");
    GameplayData& inPlay = GameplayData::Shared();
    inPlay.Init("Level_100", level.Table.value_or(LetterTable(10, 11)), level.Words, level.levelArgument, 0);
    for (std::size_t i = 0; i < 3 && i < level.Words.size(); ++i) inPlay.UsedDidFoundAWord(level.Words[i]);
}

void BM_FindSaveSnapshot(benchmark::State& state) {
    FillRecords();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::json::Write(GameData::Shared().ToJson()));
        benchmark::DoNotOptimize(engine::json::Write(GameplayData::Shared().ToJson()));
    }
}
BENCHMARK(BM_FindSaveSnapshot)->Unit(benchmark::kMicrosecond);

void BM_FindSaveWrite(benchmark::State& state) {
    FillRecords();
    const fs::path folder = BenchFolder();
    const std::string player = engine::json::Write(GameData::Shared().ToJson());
    const std::string level = engine::json::Write(GameplayData::Shared().ToJson());
    for (auto _ : state) {
        for (const char* name : {"gamedata.json", "gamedata.json.bak"})
            benchmark::DoNotOptimize(engine::WriteTextFileAtomic(folder / name, player));
        for (const char* name : {"levelData.json", "levelData.json.bak"})
            benchmark::DoNotOptimize(engine::WriteTextFileAtomic(folder / name, level));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(2 * (player.size() + level.size())));
    fs::remove_all(folder);
}
BENCHMARK(BM_FindSaveWrite)->Unit(benchmark::kMicrosecond);

// What the main thread pays per find: the texts and handing them over.
void BM_FindSaveOnTheMainThread(benchmark::State& state) {
    FillRecords();
    const fs::path folder = BenchFolder();
    engine::DataFolder::Set(folder);
    for (auto _ : state) {
        GameDataUtility::SaveGameDataInBackground(GameData::Shared());
        GameDataUtility::SaveLevelDataInBackground(GameplayData::Shared());
    }
    GameDataUtility::WaitForSaves();
    fs::remove_all(folder);
}
BENCHMARK(BM_FindSaveOnTheMainThread)->Unit(benchmark::kMicrosecond);

}  // namespace
