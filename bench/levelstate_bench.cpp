// What it costs to resume a level: reading "levelData.json" of a 10 x 11
// level with half its words found, over a scratch copy, checked for
// playability, then taken into the record; and the check by itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "progress/LevelStateCheck.h"

namespace {

// Level 100 is a 10 x 11 table.
void HalfPlayed(GameplayData& state) {
    const std::string path = "Levels/Production/EN/Level_100";
    Level level;
    // A level that cannot be loaded is read as an empty object, and the table below then falls
    // back to a default one.
    level.ReadJsonText(engine::Resources::LoadText(path).value_or("{}"), path);
    state.Init("Level_100", level.Table.value_or(LetterTable()), level.Words, level.levelArgument, 0);
    // Takes every second word: of eight words, indices 0, 2, 4 and 6. A hidden word among them is
    // passed over without a substitute, so fewer than half may be found.
    for (std::size_t i = 0; i < level.Words.size(); i += 2) {
        if (level.Words[i].Availability == WordStatus::Hidden) continue;
        state.UsedDidFoundAWord(level.Words[i]);
        // One colour goes with each find, keeping the two in step.
        state.ColorUsed(engine::Color(0.4f, 0.6f, 0.8f, 0.6f));
    }
}

void BM_ResumeLevelState(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const auto data = std::filesystem::temp_directory_path() / "letterloom-levelstate-bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // Must come before the save, so that the files go to the scratch folder just emptied of any
    // earlier run.
    engine::DataFolder::Set(data);
    GameplayData saved;
    HalfPlayed(saved);
    GameDataUtility::SaveLevelData(saved);
    GameplayData record;
    bool refused = false;
    // An untimed trial load into a blank record: its name can only have come from the file, which
    // shows that the timed loop measures a real resume and not a refusal.
    GameDataUtility::LoadGamePlayDataFromJSON(record, &refused);
    if (refused || record.levelName != "Level_100") state.SkipWithError("the saved state is not resumed");
    for (auto _ : state) {
        bool unusable = false;
        GameDataUtility::LoadGamePlayDataFromJSON(record, &unusable);
        benchmark::DoNotOptimize(unusable);
    }
    // Reached after SkipWithError as well, since the loop then runs no iterations.
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ResumeLevelState)->Unit(benchmark::kMicrosecond);

void BM_CheckLevelState(benchmark::State& state) {
    GameplayData saved;
    HalfPlayed(saved);
    GameplayData read;
    // Passing through the JSON text gives the check a record that was read, as on a resume,
    // instead of one built in memory.
    read.ReadJsonText(saved.ToJsonText(), "levelData.json");
    // A faulty record or one without finds would time a different, perhaps shorter, check.
    if (LevelStateCheck::FindFault(read) || read.WordsFound.empty()) state.SkipWithError("no half-played level to check");
    for (auto _ : state) benchmark::DoNotOptimize(LevelStateCheck::FindFault(read));
}
BENCHMARK(BM_CheckLevelState)->Unit(benchmark::kMicrosecond);

}  // namespace
