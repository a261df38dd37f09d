/*
 * Builds the match table from words drawn without replacement out of the current language's
 * dictionary. Drawing and grid generation share one random generator, so the order of the draws
 * shapes the result. The level record is written only after the grid holds at least one word.
 */
#include "match/MatchLevel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arcade/ArcadeModeLevelGeneratorUitility.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "puzzle/LetterText.h"

namespace MatchLevel {
namespace {

std::vector<std::string> DrawWords(engine::Random& random) {
    std::vector<std::string> pool;
    for (const std::string& word : GameDataUtility::GetDictionaryBasedOnLanguage()) {
        // Length is measured in UTF-16 units rather than bytes, so "é" counts as one letter
        // although it takes two bytes in UTF-8.
        const std::size_t letters = LetterText::ToUtf16(word).size();
        if (letters >= static_cast<std::size_t>(kShortestWord) && letters <= static_cast<std::size_t>(kLongestWord))
            pool.push_back(word);
    }
    std::vector<std::string> chosen;
    while (!pool.empty() && chosen.size() < static_cast<std::size_t>(kWords)) {
        // The pool size is passed as the upper bound, which must be exclusive: 5 words give
        // indexes 0 to 4.
        const int index = random.Range(0, static_cast<int>(pool.size()));
        chosen.push_back(pool[static_cast<std::size_t>(index)]);
        pool.erase(pool.begin() + index);
    }
    return chosen;
}

}  // namespace

bool Generate(GameplayData& level) {
    engine::Random& random = engine::Random::Shared();
    const std::vector<std::string> words = DrawWords(random);
    GeneratedGrid grid = ArcadeModeLevelGeneratorUitility::GetGridWithWord(words, kRows, kColumns, random);
    if (grid.words.empty()) {
        engine::Log::Error("MatchLevel: the word list gave no word to place; the match has no level");
        return false;
    }
    level.Init(kLevelName, std::move(grid.table), std::move(grid.words), "", 0);
    return true;
}

}  // namespace MatchLevel
