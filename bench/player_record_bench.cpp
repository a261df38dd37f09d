// The player record's saved form: the text made for every save, and the
// reading of it at every game scene start. Both walk the record's list of
// saved keys through the parts that hold the values.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"
#include "progress/GameData.h"

namespace {

// A record as play leaves it: a long level list, a few hidden words found.
void Fill(GameData& data) {
    std::vector<std::string> names;
    for (int i = 1; i <= 500; ++i) names.push_back("Level_" + std::to_string(i));
    data.Classic().SetGameLevelsNames(names);
    data.Classic().SetCurrentLevelName("Level_120");
    data.Classic().SetLevelsCompleted(120);
    data.Rewards().SetHiddenWordsFound({"OWL", "BAT", "EEL", "ASP"});
    data.Rewards().SetStarsOwned(37);
    data.Wallet().SetCoins(1800);
}

void BM_PlayerRecordToText(benchmark::State& state) {
    GameData data;
    Fill(data);
    for (auto _ : state) benchmark::DoNotOptimize(data.ToJsonText());
}
BENCHMARK(BM_PlayerRecordToText)->Unit(benchmark::kMicrosecond);

void BM_PlayerRecordReadOver(benchmark::State& state) {
    GameData source;
    Fill(source);
    const nlohmann::json saved = nlohmann::json::parse(source.ToJsonText());
    GameData data;
    for (auto _ : state) benchmark::DoNotOptimize(data.ReadJsonOver(saved));
}
BENCHMARK(BM_PlayerRecordReadOver)->Unit(benchmark::kMicrosecond);

}  // namespace
