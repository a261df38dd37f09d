/*
 * Keeps the state of one arcade run and turns game events into changes of it. Enable() ties four
 * events to handlers: a found word adds to currentStars, a completed level raises
 * currentLevelNumber, and a game over stores the best level before both go back to their start.
 * The limits for table, word and timer are looked up from currentLevelNumber at each call, so they
 * follow the level without being stored. The best level goes to the GameData that Player() picks.
 */
#include "progress/ArcadeGameData.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "events/EventManager.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "puzzle/PuzzleJson.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

namespace {

// Row per level 1..5; any other level (0, negative, 6 and above) takes the last.
struct LevelRow {
    ArcadeGameData::GridSize size;
    std::int32_t longestWord;
    std::int32_t seconds;
};
constexpr LevelRow kLevels[] = {
    {{7, 7}, 5, 30}, {{8, 8}, 6, 28}, {{9, 9}, 7, 25}, {{10, 10}, 8, 23}, {{10, 11}, 9, 20},
};
// Differs from the row of level 5 in the longest word alone: 10 letters instead of 9.
constexpr LevelRow kBeyond = {{10, 11}, 10, 20};

const LevelRow& RowFor(std::int32_t level) {
    // Level 3 reads kLevels[2]: a 9 by 9 table, words up to 7 letters, 25 seconds. Level 6 fails
    // the bound and gets kBeyond.
    if (level >= 1 && level <= static_cast<std::int32_t>(std::size(kLevels)))
        return kLevels[static_cast<std::size_t>(level - 1)];
    return kBeyond;
}

}  // namespace

ArcadeGameData::~ArcadeGameData() { Disable(); }

ArcadeGameData& ArcadeGameData::Shared() {
    // The initialiser of a local static runs once, even when threads race to the first call, so
    // the asset is read and the handlers are subscribed a single time.
    static ArcadeGameData& shared = []() -> ArcadeGameData& {
        static ArcadeGameData record;
        if (auto text = engine::Resources::LoadText(Constants::ARCADE_GAMEPLAY_DATA_RESOURCE)) {
            // With exceptions turned off, malformed text gives a discarded value, which
            // is_object() turns down like any other non-object.
            const nlohmann::json object = nlohmann::json::parse(*text, nullptr, false);
            if (object.is_object()) {
                PuzzleJson::ReadInt32(object, "currentStars", record.currentStars);
                PuzzleJson::ReadInt32(object, "currentLevelNumber", record.currentLevelNumber);
                PuzzleJson::ReadInt32(object, "numbersOfLevelsToShowOnGameoverPopup",
                                      record.numbersOfLevelsToShowOnGameoverPopup);
            } else {
                engine::Log::Warning("ArcadeGameData: the built-in record is not a JSON object; defaults kept");
            }
        }
        record.Enable();
        return record;
    }();
    return shared;
}

void ArcadeGameData::Enable() {
    // A second set of handlers would add each word's letters twice and skip levels.
    if (IsEnabled()) return;
    subscriptions_.Add(EventManager::OpenAnimationCompleted, [this] { OpenAnimationCompleted(); });
    subscriptions_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& word) {
        UserDidFoundAWord(static_cast<std::int32_t>(
            std::min<std::size_t>(word.LetterCount(), std::numeric_limits<std::int32_t>::max())));
    });
    subscriptions_.Add(EventManager::UsedDidCompleteLevel, [this] { UsedDidCompleteLevel(); });
    subscriptions_.Add(EventManager::UserDidGameOverOnOrcadeMode, [this] { UserDidGameOverOnOrcadeMode(); });
}

void ArcadeGameData::Disable() { subscriptions_.Clear(); }

ArcadeGameData::GridSize ArcadeGameData::GetMaxGridSize() const { return RowFor(currentLevelNumber).size; }
std::int32_t ArcadeGameData::GetMaxWordLength() const { return RowFor(currentLevelNumber).longestWord; }
std::int32_t ArcadeGameData::GetMaxTimer() const { return RowFor(currentLevelNumber).seconds; }

// Saves no best level: call SaveMaxLevelReachedInArcadeMode() first if the level in play should
// count.
void ArcadeGameData::Reset() {
    currentStars = 0;
    currentLevelNumber = 1;
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::IS_FIRST_TIME_ARCADE_MODE, false);
}

GameData& ArcadeGameData::Player() { return gameData_ ? *gameData_ : GameData::Shared(); }

void ArcadeGameData::SaveMaxLevelReachedInArcadeMode() {
    GameData& player = Player();
    if (player.Modes().MaxLevelReachedInArcadeMode() >= currentLevelNumber) return;
    player.Modes().SetMaxLevelReachedInArcadeMode(currentLevelNumber);
    if (!GameDataUtility::SaveGameData(player))
        engine::Log::Error("ArcadeGameData: the best arcade level could not be saved");
}

void ArcadeGameData::OpenAnimationCompleted() { numbersOfLevelsToShowOnGameoverPopup = 1; }

void ArcadeGameData::UserDidFoundAWord(std::int32_t letters) {
    // Added in 64 bits, so a total near the 32-bit limit stops there instead of overflowing; a
    // negative letter count adds nothing.
    const std::int64_t total = std::int64_t{currentStars} + std::max(letters, 0);
    currentStars = static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

void ArcadeGameData::UsedDidCompleteLevel() {
    if (currentLevelNumber < std::numeric_limits<std::int32_t>::max()) ++currentLevelNumber;
}

void ArcadeGameData::UserDidGameOverOnOrcadeMode() {
    // The save and the popup both need the level reached, so they come before it returns to 1. A
    // run lost at level 4 offers 4 as the best, shows 4, then stands at level 1.
    SaveMaxLevelReachedInArcadeMode();
    numbersOfLevelsToShowOnGameoverPopup = currentLevelNumber;
    currentStars = 0;
    currentLevelNumber = 1;
}
