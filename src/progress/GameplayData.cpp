/*
 * Keeps the level in play and the progress made in it, and generates random levels. Generation
 * runs in two stages: MakeTable draws words and builds a table without touching the record, then
 * StartGenerated passes the result to Init, so a failed generation leaves the current level alone.
 * GenerateFullLevel wraps MakeTable in retries and keeps the fullest table. While enabled, game
 * events reach the handlers, which add to WordsFound, StarsGained and ColorsUsed; the word queries
 * read WordsFound to tell what is left. WriteFields and ReadFields carry the same state to and
 * from JSON.
 */
#include "progress/GameplayData.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "arcade/ArcadeModeLevelGeneratorUitility.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "events/EventManager.h"
#include "events/LineColorEvents.h"
#include "events/MultiplayerEventManager.h"
#include "progress/ArcadeGameData.h"
#include "progress/CandidateWords.h"
#include "progress/Constants.h"
#include "progress/GameDataUtility.h"
#include "progress/SharedRecordRegistry.h"
#include "puzzle/PuzzleJson.h"

namespace {
// Writing and reading both take the key from here, so the two sides cannot drift apart. The string
// is built once, on first use.
const std::string& WordsFoundKey() {
    static const std::string key = engine::json::BackingField("WordsFound");
    return key;
}
const std::string& StarsGainedKey() {
    static const std::string key = engine::json::BackingField("StarsGained");
    return key;
}
const std::string& ColorsUsedKey() {
    static const std::string key = engine::json::BackingField("ColorsUsed");
    return key;
}
// Tables generated before giving up on replacing words that found no room.
constexpr int kMaxGenerations = 8;
// Tables made again when one still comes out short (GenerateFullLevel):
// the first ones with the same longest word, the others a letter shorter each.
constexpr int kMostRetries = 4;
// With kMostRetries at 4, retries 1 and 2 keep the length, while 3 and 4 go one and two letters
// shorter.
constexpr int kRetriesAtFullLength = 2;

}  // namespace

GameplayData::~GameplayData() { Disable(); }

GameplayData& GameplayData::Shared() {
    // Loaded once, enabled while loaded: i.e. for the rest of the process.
    static GameplayData& shared = []() -> GameplayData& {
        static GameplayData record;
        // Without the resource the record keeps its member defaults and is still registered and
        // enabled.
        if (auto text = engine::Resources::LoadText(Constants::GAMEPLAY_DATA_RESOURCE))
            record.ReadJsonText(*text, Constants::GAMEPLAY_DATA_RESOURCE);
        SharedRecordRegistry::Register(record, SharedInstanceId());
        record.Enable();
        return record;
    }();
    return shared;
}

std::int32_t GameplayData::SharedInstanceId() {
    static const std::int32_t id = SharedRecordRegistry::InstanceIdFor(Constants::GAMEPLAY_DATA_RESOURCE);
    return id;
}

void GameplayData::Enable() {
    // Without this guard a second call would subscribe the handlers twice, and one found word
    // would then add its stars twice.
    if (IsEnabled()) return;
    subscriptions_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& word) { UsedDidFoundAWord(word); });
    subscriptions_.Add(EventManager::UserDidFoundAHiddenWord,
                       [this](const LevelWord& word) { UserDidFoundAHiddenWord(word); });
    subscriptions_.Add(EventManager::UsedDidCompleteLevel, [this] { UsedDidCompleteLevel(); });
    subscriptions_.Add(MultiplayerEventManager::BootDidFoundAWord,
                       [this](const LevelWord& word) { BootDidFoundAWord(word); });
    subscriptions_.Add(LineColorEvents::LinewDrawerDidUseColor,
                       [this](const engine::Color& color) { ColorUsed(color); });
}

void GameplayData::Disable() { subscriptions_.Clear(); }

// Copies field by field because assignment is deleted. A field added to this class must be added
// here too, or a copied state would silently keep the old value.
void GameplayData::CopyStateFrom(const GameplayData& other) {
    if (&other == this) return;
    Level::operator=(other);
    WordsFound = other.WordsFound;
    StarsGained = other.StarsGained;
    ColorsUsed = other.ColorsUsed;
    levelName = other.levelName;
}

void GameplayData::Init(std::string levelName, LetterTable table, std::vector<LevelWord> words,
                        std::string levelArgument, std::int32_t starsGained) {
    Level::Init(std::move(table), std::move(words), std::move(levelArgument));
    // The parameter hides the member of the same name, hence the explicit this.
    this->levelName = std::move(levelName);
    StarsGained = starsGained;
    ColorsUsed.clear();
    WordsFound.clear();
}

LevelGeneration GameplayData::GenerateRandomLevel(std::int32_t gridSizeX, std::int32_t gridSizey,
                                                  std::int32_t maxWordLength, std::int32_t mumOfWords) {
    return GenerateRandomLevel(gridSizeX, gridSizey, maxWordLength, mumOfWords,
                               GameDataUtility::GetDictionaryBasedOnLanguage(), engine::Random::Shared());
}

LevelGeneration GameplayData::GenerateRandomLevel(std::int32_t gridSizeX, std::int32_t gridSizey,
                                                  std::int32_t maxWordLength, std::int32_t mumOfWords,
                                                  const std::vector<std::string>& dictionary, engine::Random& random) {
    // The table is built in a local, and the record changes only if MakeTable succeeded.
    GeneratedGrid grid;
    const LevelGeneration made = MakeTable(gridSizeX, gridSizey, maxWordLength, mumOfWords, dictionary, random, grid);
    if (made) StartGenerated(std::move(grid));
    return made;
}

void GameplayData::StartGenerated(GeneratedGrid grid) {
    Init("Random Level", std::move(grid.table), std::move(grid.words), "Arcade", ArcadeGameData::Shared().currentStars);
}

// Calls MakeTable once and then at most kMostRetries times more. Each call may itself build up to
// kMaxGenerations tables, so the worst case is 5 times 8, or 40 tables.
LevelGeneration GameplayData::GenerateFullLevel(std::int32_t gridSizeX, std::int32_t gridSizey, std::int32_t maxWordLength,
                                                std::int32_t mumOfWords, const std::vector<std::string>& dictionary,
                                                engine::Random& random) {
    GeneratedGrid best;
    LevelGeneration made = MakeTable(gridSizeX, gridSizey, maxWordLength, mumOfWords, dictionary, random, best);
    if (!made) return made;
    // A dictionary with fewer usable words than asked cannot do better however often it is drawn.
    const std::int32_t longest = std::min(maxWordLength, std::max(gridSizeX, gridSizey));
    // Compares with the count asked for, not the count MakeTable could aim at. With 6 usable words
    // and 8 asked, no table can be complete, so the loop below is skipped.
    const bool enoughWords = CandidateWords::Shared().For(dictionary, longest)->words.size() >= made.asked;
    // For a longest word of 8 the four retries use 8, 8, 7 and 6 letters. The length never drops
    // below 3, the shortest word used.
    for (int attempt = 1; attempt <= kMostRetries && !made.Complete() && enoughWords; ++attempt) {
        // New draws first, then words a letter shorter each time: a dense
        // table that has no line for a long word often has one for a short one.
        const std::int32_t length = std::max(3, longest - std::max(0, attempt - kRetriesAtFullLength));
        GeneratedGrid grid;
        const LevelGeneration again = MakeTable(gridSizeX, gridSizey, length, mumOfWords, dictionary, random, grid);
        // Only a strictly fuller table replaces the best, so a tie keeps the earlier one, which
        // may have longer words. A retry that failed outright, for instance because no word is
        // that short, is ignored.
        if (again && again.placed > made.placed) made = again, best = std::move(grid);
    }
    if (!made.Complete())
        engine::Log::Warning("GameplayData: after " + std::to_string(kMostRetries) + " more tries the level holds " +
                             std::to_string(made.placed) + " of " + std::to_string(made.asked) + " words");
    StartGenerated(std::move(best));
    return made;
}

LevelGeneration GameplayData::MakeTable(std::int32_t gridSizeX, std::int32_t gridSizey, std::int32_t maxWordLength,
                                        std::int32_t mumOfWords, const std::vector<std::string>& dictionary,
                                        engine::Random& random, GeneratedGrid& best) {
    // A word can be no longer than the table's longer side.
    const std::int32_t longest = std::min(maxWordLength, std::max(gridSizeX, gridSizey));
    const std::shared_ptr<const CandidatePool> candidates = CandidateWords::Shared().For(dictionary, longest);
    const std::vector<std::string>& words = candidates->words;
    // Everything below relies on this check: a non-empty pool keeps pool.size() - 1 from wrapping
    // around, and a positive count makes the cast to size_t valid.
    if (words.empty() || gridSizeX <= 0 || gridSizey <= 0 || mumOfWords <= 0) {
        engine::Log::Error("GameplayData: no dictionary word of 3 to " + std::to_string(maxWordLength) +
                           " letters for a generated level; the level is left as it was");
        return {};
    }
    // The words in a random order, drawn only as far as they are looked at
    // (a Fisher-Yates shuffle stopped early): a level reads a few dozen of
    // thousands.
    std::vector<std::uint32_t> pool(words.size());
    // The pool holds indices into words, starting as 0, 1, 2 and so on, so shuffling moves small
    // numbers instead of strings.
    for (std::size_t k = 0; k < pool.size(); ++k) pool[k] = static_cast<std::uint32_t>(k);
    std::size_t drawn = 0;
    // Gives the word index at position k, first drawing each position up to k that is still open.
    // Positions below `drawn` are settled and later draws leave them alone: at(7) on a fresh pool
    // makes eight draws, and at(3) afterwards makes none. k must be below pool.size().
    auto at = [&](std::size_t k) -> std::uint32_t {
        for (; drawn <= k && drawn < pool.size(); ++drawn) {
            std::uniform_int_distribution<std::size_t> pick(drawn, pool.size() - 1);
            std::swap(pool[drawn], pool[pick(random.Engine())]);
        }
        return pool[k];
    };
    // Capped by the pool: 8 asked from 5 usable words aims at 5. The result still reports 8 as
    // asked, so such a level does not count as complete.
    const std::size_t wanted = std::min(pool.size(), static_cast<std::size_t>(mumOfWords));
    // The first `wanted` entries of the pool are the level's words; a word
    // that found no room is swapped for the next unused entry.
    std::size_t nextSpare = wanted;
    // Ends early when a table holds all the chosen words or when no word could be replaced;
    // otherwise it stops after kMaxGenerations tables.
    for (int generation = 0; generation < kMaxGenerations; ++generation) {
        std::vector<std::string> chosen;
        chosen.reserve(wanted);
        for (std::size_t i = 0; i < wanted; ++i) chosen.push_back(words[at(i)]);
        GeneratedGrid grid = ArcadeModeLevelGeneratorUitility::GetGridWithWord(chosen, gridSizeX, gridSizey, random);
        const bool complete = grid.words.size() == chosen.size();
        // The first table is taken even if no word fitted, since an empty word list would not beat
        // the empty `best`. Completeness was worked out above because the move empties `grid`.
        if (complete || grid.words.size() > best.words.size() || generation == 0) best = std::move(grid);
        if (complete) break;
        bool replaced = false;
        for (std::size_t i = 0; i < wanted && nextSpare < pool.size(); ++i) {
            const std::string& word = words[at(i)];
            // Looks in the best table, not the latest one. Words the best table holds keep their
            // slots, and only the others are exchanged.
            const bool placed = std::ranges::any_of(best.words, [&](const LevelWord& w) { return w.Word == word; });
            if (placed) continue;
            // The next unused word no longer than the dropped one: a dense
            // table that had no line for it has one for a word that short.
            const std::uint8_t dropped = candidates->letters[pool[i]];
            // Searches the unused words from nextSpare on. If the dropped word has 5 letters and
            // the next spares have 7, 6 and 4, the third is taken. The search may draw further
            // positions through at().
            std::size_t spare = nextSpare;
            while (spare < pool.size() && candidates->letters[at(spare)] > dropped) ++spare;
            // No unused word is short enough, so the next one is taken even though it is longer.
            if (spare == pool.size()) spare = nextSpare;
            // Two swaps: the first brings the chosen spare to the front of the unused words, the
            // second puts it into slot i. The dropped word lands at the old nextSpare, which then
            // moves past it, so this call does not offer it again. Both swaps touch only positions
            // already drawn, so a later at() cannot undo them.
            std::swap(pool[spare], pool[nextSpare]);
            std::swap(pool[i], pool[nextSpare++]);
            replaced = true;
        }
        // With no spare left the next pass would offer the same words again.
        if (!replaced) break;
    }
    if (best.words.size() < wanted)
        engine::Log::Warning("GameplayData: the generated level holds " + std::to_string(best.words.size()) + " of " +
                             std::to_string(wanted) + " words");
    return LevelGeneration{true, static_cast<std::size_t>(mumOfWords), best.words.size()};
}

LevelGeneration GameplayData::GenerateRandomLevelForMatch() {
    return GenerateFullLevel(kMatchRows, kMatchColumns, kMatchLongestWord, kMatchWords,
                             GameDataUtility::GetDictionaryBasedOnLanguage(), engine::Random::Shared());
}

LevelGeneration GameplayData::GenerateRandomLevelForArcadeMode() {
    return GenerateRandomLevelForArcadeMode(GameDataUtility::GetDictionaryBasedOnLanguage(), engine::Random::Shared());
}

LevelGeneration GameplayData::GenerateRandomLevelForArcadeMode(const std::vector<std::string>& dictionary,
                                                               engine::Random& random) {
    const ArcadeGameData& arcade = ArcadeGameData::Shared();
    const std::int32_t level = arcade.currentLevelNumber;
    // Four words on the first three levels (and on a level number that makes
    // no sense), four or five from level 4.
    const std::int32_t words = level >= 4 ? random.Range(4, 6) : 4;
    const ArcadeGameData::GridSize size = arcade.GetMaxGridSize();
    // The word count was drawn from the same generator before the table. Changing that order
    // changes which level a given generator state produces.
    return GenerateFullLevel(size.rows, size.columns, arcade.GetMaxWordLength(), words, dictionary, random);
}

// The one test for a find. The duplicate check in AddWordToWordsFound and the queries below all go
// through it, so they agree on when two words are equal.
bool GameplayData::IsFound(const LevelWord& word) const { return std::ranges::find(WordsFound, word) != WordsFound.end(); }

bool GameplayData::IsWordInLevel(std::string_view wordToCheck, WordStatus wordStatus) const {
    return std::ranges::any_of(Words, [&](const LevelWord& word) {
        return word.Availability == wordStatus && word.Word == wordToCheck;
    });
}

bool GameplayData::IsWordFound(std::string_view wordToCheck, WordStatus wordStatus) const {
    return std::ranges::any_of(Words, [&](const LevelWord& word) {
        return word.Availability == wordStatus && word.Word == wordToCheck && !IsFound(word);
    });
}

bool GameplayData::IsAvailable(const LevelWord& word, std::span<const LevelWord> wordsToExlude) const {
    return !IsFound(word) && std::ranges::find(wordsToExlude, word) == wordsToExlude.end();
}

std::optional<LevelWord> GameplayData::GetFirstAvailableWord(std::span<const LevelWord> wordsToExlude) const {
    auto it = std::ranges::find_if(Words, [&](const LevelWord& word) { return IsAvailable(word, wordsToExlude); });
    if (it == Words.end()) return std::nullopt;
    // Returned as a copy, so the caller's word survives a later Init that replaces Words.
    return *it;
}

std::optional<LevelWord> GameplayData::GetFirstAvailableRandomWord(std::span<const LevelWord> wordsToExlude) const {
    // Pointers into Words are enough here, because the list does not change before the chosen
    // entry is copied out.
    std::vector<const LevelWord*> available;
    for (const LevelWord& word : Words)
        if (IsAvailable(word, wordsToExlude)) available.push_back(&word);
    if (available.empty()) return std::nullopt;
    // The upper bound is exclusive: three candidates give an index of 0, 1 or 2. The empty case
    // has returned already.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(available.size()));
    return *available[static_cast<std::size_t>(index)];
}

void GameplayData::AddWordToWordsFound(const LevelWord& wordFound) {
    if (!IsFound(wordFound)) WordsFound.push_back(wordFound);
}

void GameplayData::ResetWordFoundEditor() { WordsFound.clear(); }

void GameplayData::UsedDidFoundAWord(const LevelWord& word) {
    AddWordToWordsFound(word);
    // Stars count even for a text found before: the controller only raises
    // this for words still to find, so a repeat means two entries of one text.
    const auto letters = static_cast<std::int64_t>(word.LetterCount());
    // Adds in 64 bits and caps the sum, so a total of 2147483645 plus 5 letters becomes 2147483647
    // instead of overflowing.
    StarsGained = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::numeric_limits<std::int32_t>::max(), std::int64_t{StarsGained} + letters));
}

void GameplayData::UserDidFoundAHiddenWord(const LevelWord& word) { AddWordToWordsFound(word); }

// From here on the level's words read as not found again. Code that needs the finds or colours of
// the finished level must read them before this handler runs.
void GameplayData::UsedDidCompleteLevel() {
    ColorsUsed.clear();
    WordsFound.clear();
}

void GameplayData::BootDidFoundAWord(const LevelWord& word) { AddWordToWordsFound(word); }

// Colours are kept in the order used, repeats included.
void GameplayData::ColorUsed(const engine::Color& color) { ColorsUsed.push_back(color); }

void GameplayData::WriteFields(nlohmann::ordered_json& out) const {
    Level::WriteFields(out);
    nlohmann::ordered_json colors = nlohmann::ordered_json::array();
    for (const engine::Color& color : ColorsUsed) colors.push_back(color);
    out[WordsFoundKey()] = LevelWord::ListToJson(WordsFound);
    out[StarsGainedKey()] = StarsGained;
    out[ColorsUsedKey()] = std::move(colors);
    out["levelName"] = levelName;
}

// Reads over the present state: without a colour array the current colours stay.
void GameplayData::ReadFields(const nlohmann::json& object) {
    Level::ReadFields(object);
    LevelWord::ReadListOver(object, WordsFoundKey(), WordsFound);
    PuzzleJson::ReadInt32(object, StarsGainedKey(), StarsGained);
    if (const nlohmann::json* colors = PuzzleJson::FindArray(object, ColorsUsedKey())) {
        std::vector<engine::Color> read;
        read.reserve(colors->size());
        for (const nlohmann::json& element : *colors) {
            engine::Color color;
            // Elements that do not read as a colour are dropped, so the list can end up shorter
            // than the saved one.
            if (PuzzleJson::ReadColor(element, color)) read.push_back(color);
        }
        ColorsUsed = std::move(read);
    }
    PuzzleJson::ReadString(object, "levelName", levelName);
}
