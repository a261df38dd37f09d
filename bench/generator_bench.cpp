// What a generated table costs: the arcade and the match build theirs before
// the first frame. Words come from the shipped English dictionary; each
// benchmark reports the median and 99th percentile per table and the share of
// tables that placed every word (the rest ran out of search budget or could
// never hold their words).
//
// BM_WordSetsFile times the sets of the file named by LETTERLOOM_WORD_SETS
// (one set a line, words split by spaces): bench/peers/compare.sh hands the
// same file to a peer generator.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <cstdint>
#include <string>
#include <vector>

#include "arcade/ArcadeModeLevelGeneratorUitility.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Resources.h"
#include "progress/GameplayData.h"

namespace {

constexpr std::size_t kWordSets = 512;

std::vector<std::string> DictionaryWords() {
    std::vector<std::string> words;
    const std::optional<std::string> text = engine::Resources::LoadText("Dictionaries/EnDictionary");
    if (!text) return words;
    std::string word;
    for (char c : *text + ",") {
        if (c == ',') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else if (c != ' ' && c != '\n' && c != '\r') {
            word += c;
        }
    }
    return words;
}

// Word sets of `count` different words of 3..maxLength letters, drawn once so
// that the timing holds only the generator.
std::vector<std::vector<std::string>> WordSets(std::size_t count, std::size_t maxLength) {
    static const std::vector<std::string> dictionary = DictionaryWords();
    std::vector<std::string> fitting;
    std::ranges::copy_if(dictionary, std::back_inserter(fitting),
                         [&](const std::string& w) { return w.size() >= 3 && w.size() <= maxLength; });
    std::vector<std::vector<std::string>> sets;
    if (fitting.size() < count) return sets;
    engine::Random random(2024);
    for (std::size_t s = 0; s < kWordSets; ++s) {
        std::vector<std::string> pool = fitting;
        for (std::size_t i = 0; i < count; ++i)
            std::swap(pool[i], pool[i + static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size() - i)))]);
        sets.emplace_back(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return sets;
}

void TimeTables(benchmark::State& state, const std::vector<std::vector<std::string>>& sets, std::int32_t rows,
                std::int32_t columns) {
    engine::Log::SetLevel(engine::LogLevel::Error);  // dropped words would time the terminal
    engine::Random random(7);
    std::vector<double> micros;
    std::size_t complete = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::vector<std::string>& words = sets[next++ % sets.size()];
        const auto start = std::chrono::steady_clock::now();
        GeneratedGrid grid = ArcadeModeLevelGeneratorUitility::GetGridWithWord(words, rows, columns, random);
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(grid);
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        complete += grid.Complete() && grid.words.size() == words.size();
    }
    std::ranges::sort(micros);
    auto percentile = [&](double p) { return micros[std::min(micros.size() - 1, static_cast<std::size_t>(p * micros.size()))]; };
    state.counters["median_us"] = percentile(0.5);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["all_placed"] = static_cast<double>(complete) / static_cast<double>(micros.size());
}

void BM_GetGridWithWord(benchmark::State& state) {
    const std::vector<std::vector<std::string>> sets =
        WordSets(static_cast<std::size_t>(state.range(2)), static_cast<std::size_t>(state.range(3)));
    if (sets.empty()) {
        state.SkipWithError("no dictionary words (assets/Dictionaries/EnDictionary.txt)");
        return;
    }
    TimeTables(state, sets, static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
}

void BM_WordSetsFile(benchmark::State& state) {
    const char* file = std::getenv("LETTERLOOM_WORD_SETS");
    std::vector<std::vector<std::string>> sets;
    if (file != nullptr) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::vector<std::string> set;
            for (std::string word; words >> word;) set.push_back(word);
            if (!set.empty()) sets.push_back(std::move(set));
        }
    }
    if (sets.empty()) {
        state.SkipWithError("set LETTERLOOM_WORD_SETS to a file of word sets (bench/peers/compare.sh)");
        return;
    }
    TimeTables(state, sets, static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
}

// The level a caller builds from the dictionary (GameplayData): words drawn,
// and a word the table cannot hold swapped for another of the same range.
void BM_FromDictionary(benchmark::State& state) {
    static const std::vector<std::string> dictionary = DictionaryWords();
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Random random(11);
    const auto rows = static_cast<std::int32_t>(state.range(0)), columns = static_cast<std::int32_t>(state.range(1));
    const auto words = static_cast<std::int32_t>(state.range(2)), longest = static_cast<std::int32_t>(state.range(3));
    std::vector<double> micros;
    std::size_t complete = 0;
    for (auto _ : state) {
        GameplayData level;
        const auto start = std::chrono::steady_clock::now();
        level.GenerateRandomLevel(rows, columns, longest, words, dictionary, random);
        const auto stop = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        complete += level.Words.size() == static_cast<std::size_t>(words);
    }
    std::ranges::sort(micros);
    auto percentile = [&](double p) { return micros[std::min(micros.size() - 1, static_cast<std::size_t>(p * micros.size()))]; };
    state.counters["median_us"] = percentile(0.5);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["all_placed"] = static_cast<double>(complete) / static_cast<double>(micros.size());
}
BENCHMARK(BM_FromDictionary)->Args({6, 6, 8, 5})->Args({10, 10, 20, 6})
    ->ArgNames({"rows", "cols", "words", "len"})->Unit(benchmark::kMicrosecond)->Iterations(2000);

// rows, columns, words, longest word
// The arcade's first and last shapes, the match, and two dense tables that
// random placement alone rarely finishes.
BENCHMARK(BM_GetGridWithWord)->Args({7, 7, 4, 5})->Args({10, 11, 8, 8})->Args({10, 11, 10, 10})
    ->Args({6, 6, 8, 5})->Args({10, 10, 20, 6})
    ->ArgNames({"rows", "cols", "words", "len"})->Unit(benchmark::kMicrosecond);
// rows, columns of the sets in LETTERLOOM_WORD_SETS
BENCHMARK(BM_WordSetsFile)->Args({10, 11})->Args({6, 6})->Args({10, 10})->ArgNames({"rows", "cols"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
