/*
 * Builds the one player record, keeps it listening to game events, and turns it into JSON and
 * back. Creation runs in a fixed order: the built-in text is read, gaps are filled, the record is
 * registered under its id, and only then are the handlers subscribed. From there events drive it:
 * a handler takes the price from the economy part and lets the wallet decide whether it can be
 * paid. Writing and reading both walk the table from GameDataKeys(), so the two directions cover
 * the same fields.
 */
#include "progress/GameData.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "events/EventManager.h"
#include "locale/CurrentLanguage.h"
#include "progress/Category.h"
#include "progress/Constants.h"
#include "progress/GameDataKeys.h"
#include "progress/GameDataUtility.h"
#include "progress/LevelCompleteStarsProgressionData.h"
#include "progress/SharedRecordRegistry.h"

// The handlers go first because they hold this record's address; unregistering then keeps the
// registry from handing out a pointer to a destroyed record.
GameData::~GameData() {
    Disable();
    SharedRecordRegistry::Unregister(this);
}

// The outer static runs the lambda once, so callers get the record only when it is complete.
// Nothing called during that set-up may call Shared() itself: re-entering the initialisation of a
// static is undefined behaviour.
GameData& GameData::Shared() {
    static GameData& shared = []() -> GameData& {
        static GameData record;
        if (auto text = engine::Resources::LoadText(Constants::GAME_DATA_RESOURCE))
            record.ReadJsonText(*text, Constants::GAME_DATA_RESOURCE);
        else
            engine::Log::Error("game data: the built-in record is missing; starting from the initial values");
        // Has to follow the read, since it fills only what the built-in text left empty.
        record.CompleteOnCreation();
        SharedRecordRegistry::Register(record, SharedInstanceId());
        record.Enable();
        // Today's spins survive a relaunch on the same day.
        record.Wheel().KeepInPreferences();
        return record;
    }();
    return shared;
}

// Derived from the resource path alone, so the id can be asked for without creating the record.
std::int32_t GameData::SharedInstanceId() {
    static const std::int32_t id = SharedRecordRegistry::InstanceIdFor(Constants::GAME_DATA_RESOURCE);
    return id;
}

// The language counts only while the list is empty: a record that already holds names keeps them,
// whatever language is current.
void GameData::CompleteOnCreation() {
    if (classic_.gameLevelsNames().empty())
        classic_.SetGameLevelsNames(
            GameDataUtility::GetLevelsNamesInPlayingOrder(GameDataUtility::GetLevelsPathBasedOnLanguage()));
    if (!rewards_.levelCompleteStarsProgressionData())
        rewards_.SetLevelCompleteStarsProgressionData(&LevelCompleteStarsProgressionData::Shared());
}

void GameData::Enable() {
    // Without this test a second call would subscribe every handler again, and one hint event
    // would be paid twice: 100 coins instead of 50 at the initial price with no free hint held.
    if (IsEnabled()) return;
    subscriptions_.Add(EventManager::UsedDidUseFreezeButton, [this] { UsedDidUseFreezeButton(); });
    subscriptions_.Add(EventManager::UserDidRequestFindUndiscoverLetter, [this] { UndiscoverLetterHintUsed(); });
    subscriptions_.Add(EventManager::UserDidFoundAHiddenWord,
                       [this](const LevelWord& word) { UserDidFoundAHiddenWord(word); });
    subscriptions_.Add(EventManager::UserDidColletectHiddenWordsReward, [this] { UserDidColletectHiddenWordsReward(); });
    subscriptions_.Add(EventManager::UserDidUnlockCategory, [this] { UserDidUnlockCategory(); });
}

// Dropping the subscriptions also makes IsEnabled() false, so Enable() can subscribe again later.
void GameData::Disable() { subscriptions_.Clear(); }

std::string GameData::TutorialFirstWordToFind() const {
    return GameDataUtility::GetTutorialWordToFindBasedOnLanguage(CurrentLanguage::Get());
}

void GameData::UserDidUnlockCategory() {
    Category* category = modes_.currentSelectedCategory();
    if (!category) {
        engine::Log::Error("game data: a category was unlocked but none is selected; nothing paid");
        return;
    }
    // A second confirm (a double tap, a replayed event) must not pay again.
    if (category->IsCategoryUnlocked()) {
        engine::Log::Warning("game data: \"" + category->name() + "\" is unlocked already; nothing paid");
        return;
    }
    // Comes after the other checks because it is the step that takes the coins; a refusal here
    // leaves both wallet and category as they were.
    if (!wallet_.TrySpendCoins(category->CategoryPrice())) {
        engine::Log::Warning("game data: not enough coins to unlock \"" + category->name() + "\"; it stays locked");
        return;
    }
    category->UserDidUnlockCategory();
    // Paid and unlocked are on disk together at once: neither may be lost alone.
    GameDataUtility::SaveGameDataInBackground(*this);
    // The coins are in the player record and the unlocked state in the category's own file, hence
    // two saves. They are written in the order queued, the payment first.
    GameDataUtility::SaveCategoryDataInBackground(*category);
}

// The event carries no answer back, so a refusal shows only in the log; CanAffordFreeze() tells
// beforehand whether it would be paid.
void GameData::UsedDidUseFreezeButton() {
    if (!wallet_.TryUseFreeze(economy_.FreezeHintPrice))
        engine::Log::Warning("game data: a freeze was used without a free freeze or its price");
}

void GameData::UndiscoverLetterHintUsed() {
    if (!wallet_.TryUseHint(economy_.HintPrice))
        engine::Log::Warning("game data: a hint was used without a free hint or its price");
}

void GameData::UserDidFoundAHiddenWord(const LevelWord& word) { rewards_.AddHiddenWord(word.Word); }

// Clearing the list along with the payout makes the next reward start from no words, so the same
// finds are not counted again.
void GameData::UserDidColletectHiddenWordsReward() {
    wallet_.AddHints(economy_.NumberOfHintInsideTheHiddenWordReward);
    rewards_.ClearHiddenWords();
}

// An ordered object keeps the keys in the order they are added; the plain json type would sort
// them by name.
nlohmann::ordered_json GameData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const GameDataKey& key : GameDataKeys()) out[key.name] = key.write(*this);
    return out;
}

std::string GameData::ToJsonText() const { return engine::json::Write(ToJson()); }

// Walks the known keys, not those in the object, so their order in the file has no effect. Reading
// is per key: when one value is unusable, the others still take effect and the result is
// SkippedKeys.
GameData::ReadResult GameData::ReadJsonOver(const nlohmann::json& object) {
    if (!object.is_object()) {
        engine::Log::Warning(std::string("game data: expected an object, found ") + object.type_name());
        return ReadResult::Rejected;
    }
    engine::json::FieldReader reader(object, "game data");
    for (const GameDataKey& key : GameDataKeys()) key.read(*this, reader, key.name);
    return reader.SkippedKeys() > 0 ? ReadResult::SkippedKeys : ReadResult::Read;
}

// Text that does not parse is rejected before any field is touched.
GameData::ReadResult GameData::ReadJsonText(std::string_view text, std::string_view what) {
    std::optional<nlohmann::json> parsed = engine::json::Parse(text, what);
    return parsed ? ReadJsonOver(*parsed) : ReadResult::Rejected;
}
