/*
 * Keeps the level in play together with what has been achieved in it, and moves that state to and
 * from JSON. Game events arrive through subscriptions_, whose handlers write WordsFound,
 * StarsGained and ColorsUsed; the word queries then compare Words with WordsFound to tell what is
 * left. A level has to be set by Init, a read or CopyStateFrom before those queries have words to
 * look through. Shared() reads its asset before it subscribes, so events add to the loaded state.
 */
#include "progress/GameplayData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Random.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "events/EventManager.h"
#include "events/LineColorEvents.h"
#include "events/MultiplayerEventManager.h"
#include "progress/Constants.h"
#include "progress/SharedRecordRegistry.h"
#include "puzzle/PuzzleJson.h"

namespace {
// Built once, and used by both WriteFields and ReadFields, so the key written and the key looked
// up cannot drift apart.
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
}  // namespace

// The handlers capture `this`; one left subscribed would be called on a destroyed record at the
// next event.
GameplayData::~GameplayData() { Disable(); }

GameplayData& GameplayData::Shared() {
    // Loaded once, enabled while loaded: i.e. for the rest of the process.
    static GameplayData& shared = []() -> GameplayData& {
        // Nothing called from this lambda may call Shared() again: entering a static's initializer
        // a second time while it runs is undefined.
        static GameplayData record;
        // Without the asset the record keeps its member defaults, and is still registered and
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
    // A second set of handlers would add the stars of each find twice; WordsFound would hide the
    // mistake, since it refuses repeats.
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

void GameplayData::CopyStateFrom(const GameplayData& other) {
    if (&other == this) return;
    // The qualified call assigns the Level part alone, because this class's own assignment is
    // deleted. A new progress field has to be added to the list below, or copies will silently
    // keep the old value.
    Level::operator=(other);
    WordsFound = other.WordsFound;
    StarsGained = other.StarsGained;
    ColorsUsed = other.ColorsUsed;
    levelName = other.levelName;
}

void GameplayData::Init(std::string levelName, LetterTable table, std::vector<LevelWord> words,
                        std::string levelArgument, std::int32_t starsGained) {
    Level::Init(std::move(table), std::move(words), std::move(levelArgument));
    // The parameter hides the member of the same name, hence `this->`.
    this->levelName = std::move(levelName);
    StarsGained = starsGained;
    ColorsUsed.clear();
    WordsFound.clear();
}

bool GameplayData::IsFound(const LevelWord& word) const { return std::ranges::find(WordsFound, word) != WordsFound.end(); }

bool GameplayData::IsWordInLevel(std::string_view wordToCheck, WordStatus wordStatus) const {
    return std::ranges::any_of(Words, [&](const LevelWord& word) {
        return word.Availability == wordStatus && word.Word == wordToCheck;
    });
}

// Turns false as soon as the word is recorded, while IsWordInLevel stays true for the same
// arguments: the difference between the two is how a repeat is told from a wrong guess.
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
    return *it;
}

std::optional<LevelWord> GameplayData::GetFirstAvailableRandomWord(std::span<const LevelWord> wordsToExlude) const {
    // Pointers into Words, so only the chosen entry is copied. They hold because Words does not
    // change during this const call.
    std::vector<const LevelWord*> available;
    for (const LevelWord& word : Words)
        if (IsAvailable(word, wordsToExlude)) available.push_back(&word);
    // An empty list leaves no index to draw, so this has to come before the random call.
    if (available.empty()) return std::nullopt;
    // The result is used as an index without a check, so the upper bound must be exclusive: three
    // words left need 0, 1 or 2.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(available.size()));
    return *available[static_cast<std::size_t>(index)];
}

void GameplayData::AddWordToWordsFound(const LevelWord& wordFound) {
    // Keeps the order of first finds; the entry stored first stays when a repeat arrives.
    if (!IsFound(wordFound)) WordsFound.push_back(wordFound);
}

void GameplayData::ResetWordFoundEditor() { WordsFound.clear(); }

void GameplayData::UsedDidFoundAWord(const LevelWord& word) {
    AddWordToWordsFound(word);
    // Stars count even for a text found before: the controller only raises
    // this for words still to find, so a repeat means two entries of one text.
    const auto letters = static_cast<std::int64_t>(word.LetterCount());
    // Added in 64 bits, then capped, so the total stops at the top instead of overflowing:
    // 2147483645 stars and a word of 5 letters give 2147483647.
    StarsGained = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::numeric_limits<std::int32_t>::max(), std::int64_t{StarsGained} + letters));
}

void GameplayData::UserDidFoundAHiddenWord(const LevelWord& word) { AddWordToWordsFound(word); }

// With WordsFound empty, every entry of Words counts as still to be found again until the next
// Init replaces the list.
void GameplayData::UsedDidCompleteLevel() {
    ColorsUsed.clear();
    WordsFound.clear();
}

void GameplayData::BootDidFoundAWord(const LevelWord& word) { AddWordToWordsFound(word); }

// Repeats are kept, one entry per event. LevelStateCheck later refuses a state with more colours
// than listed finds, so an extra event here would make a save unplayable.
void GameplayData::ColorUsed(const engine::Color& color) { ColorsUsed.push_back(color); }

void GameplayData::WriteFields(nlohmann::ordered_json& out) const {
    // The base fields go first, and ordered_json keeps insertion order, so the keys of this class
    // follow those of Level in the text.
    Level::WriteFields(out);
    // Made an array explicitly: with no colours it is written as [], where a default-made value
    // would be null.
    nlohmann::ordered_json colors = nlohmann::ordered_json::array();
    for (const engine::Color& color : ColorsUsed) colors.push_back(color);
    out[WordsFoundKey()] = LevelWord::ListToJson(WordsFound);
    out[StarsGainedKey()] = StarsGained;
    out[ColorsUsedKey()] = std::move(colors);
    out["levelName"] = levelName;
}

void GameplayData::ReadFields(const nlohmann::json& object) {
    Level::ReadFields(object);
    LevelWord::ReadListOver(object, WordsFoundKey(), WordsFound);
    PuzzleJson::ReadInt32(object, StarsGainedKey(), StarsGained);
    // Without an array under this key the colours already held stay. An array that is present
    // replaces them all, even when it is empty.
    if (const nlohmann::json* colors = PuzzleJson::FindArray(object, ColorsUsedKey())) {
        std::vector<engine::Color> read;
        read.reserve(colors->size());
        for (const nlohmann::json& element : *colors) {
            engine::Color color;
            // An element that is no colour is dropped and the rest keep their order, so three
            // elements with a bad second one leave two colours.
            if (PuzzleJson::ReadColor(element, color)) read.push_back(color);
        }
        // Swapped in only after the whole array has been read, so old and new colours never mix.
        ColorsUsed = std::move(read);
    }
    PuzzleJson::ReadString(object, "levelName", levelName);
}
