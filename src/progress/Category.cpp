/*
 * Holds the progress of one level pack, moves it on when a level is completed and converts it to
 * and from JSON. Reading works over the values already held: an absent key leaves its field alone,
 * so a progress file can be laid over a record filled from its asset. The position is an index
 * into gameLevelsNames_, so the two must agree; ClampCurrentLevelIndex() checks them at the end of
 * a read. Completions advance by level name, and the list of names is filled from the level folder
 * when nothing else supplied one.
 */
#include "progress/Category.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/Json.h"
#include "progress/CategoryUtility.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "progress/SharedRecordRegistry.h"

namespace {

using engine::json::BackingField;
using engine::json::FieldReader;
using nlohmann::ordered_json;

// The inner braces start with a string, so the JSON library builds an object with one key rather
// than an array: id 7 becomes {"instanceID":7}.
ordered_json Reference(std::int32_t id) { return ordered_json{{"instanceID", id}}; }

// A picture is referred to by the id of its resource path (0 for none).
ordered_json PictureReference(const std::string& path) {
    return Reference(path.empty() ? SharedRecordRegistry::kNone : SharedRecordRegistry::InstanceIdFor(path));
}

// Takes a JSON true or false and nothing else: a 1 is reported as skipped and `value` keeps what
// it held.
bool ReadBool(FieldReader& reader, std::string_view key, bool& value) {
    const nlohmann::json* found = reader.Find(key);
    if (!found) return false;
    if (!found->is_boolean()) {
        reader.Skip(key, "not true or false");
        return false;
    }
    value = found->get<bool>();
    return true;
}

// The bounds given to the reader fit 32 bits, so the cast loses nothing; on failure `value` is
// untouched.
bool ReadCount(FieldReader& reader, std::string_view key, std::int32_t& value) {
    std::int64_t read = 0;
    if (!reader.Integer(key, 0, std::numeric_limits<std::int32_t>::max(), read)) return false;
    value = static_cast<std::int32_t>(read);
    return true;
}

// Resource paths in an asset; reference objects (a saved file) are left to the asset.
void ReadPicturePaths(FieldReader& reader, std::string_view key, std::vector<std::string>& paths) {
    const nlohmann::json* found = reader.Find(key);
    if (!found || !found->is_array()) return;
    // all_of also holds for an empty array, so an empty list leaves the pictures held as they are.
    if (std::ranges::all_of(*found, [](const nlohmann::json& item) { return item.is_object(); })) return;
    // Read into a list of its own, so a failed read cannot leave `paths` half filled.
    std::vector<std::string> read;
    if (reader.StringList(key, read)) paths = std::move(read);
}

}  // namespace

bool Category::IsSafeRecordName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.' || name.front() == ' ') return false;
    return std::ranges::all_of(name, [](char c) {
        // std::isalnum is undefined for negative values, which a plain char can have for bytes
        // above 127.
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == ' ' || c == '-' || c == '_' || c == '.';
    }) && name.find("..") == std::string_view::npos;
}

std::string Category::CurrentLevelName() const {
    // SetCurrentLevelIndex() stores any number, so the range is checked here. An empty list is
    // caught too, since 0 >= 0.
    if (currentLevelIndex_ < 0 || currentLevelIndex_ >= LevelCount()) return {};
    return gameLevelsNames_[static_cast<std::size_t>(currentLevelIndex_)];
}

void Category::InitializeLevelNames() {
    // A list that came from JSON or a setter wins over the folder; Reset() has to clear it first
    // to have the folder read again.
    if (!gameLevelsNames_.empty()) return;
    gameLevelsNames_ = GameDataUtility::GetLevelsNamesInPlayingOrder(CategoryUtility::GetLocalisedCategoryLevelsUrl(*this));
    if (gameLevelsNames_.empty()) engine::Log::Error("category \"" + name_ + "\": no levels in its folder");
}

void Category::UsedDidCompleteLevel() {
    const GameplayData& level = currentLevelData_ ? *currentLevelData_ : GameplayData::Shared();
    UsedDidCompleteLevel(level.levelName);
}

void Category::UsedDidCompleteLevel(std::string_view completedLevel) {
    if (numbersOfLevelCompleted_ < std::numeric_limits<std::int32_t>::max()) ++numbersOfLevelCompleted_;
    // Checked after the count went up, so a pack without levels still counts, and before the
    // modulo below, which would divide by zero.
    if (gameLevelsNames_.empty()) {
        engine::Log::Error("category \"" + name_ + "\": a level was completed but the category has none");
        return;
    }
    const auto found = std::ranges::find(gameLevelsNames_, completedLevel);
    // -1 for an unlisted name makes the step below land on 0. With 5 levels, completing the one at
    // 4 gives (4 + 1) % 5 = 0, and completing the one at 1 gives 2.
    const std::int64_t position = found == gameLevelsNames_.end() ? -1 : found - gameLevelsNames_.begin();
    const std::int64_t count = LevelCount();
    const std::string& next = gameLevelsNames_[static_cast<std::size_t>((position + 1) % count)];
    // Looked up by name, so a name listed twice gives its first place.
    currentLevelIndex_ = static_cast<std::int32_t>(std::ranges::find(gameLevelsNames_, next) - gameLevelsNames_.begin());
    // At least, not exactly: the completions go on counting after the last
    // level wraps round to the first, and the pack stays complete.
    isCategoryCompleted_ = numbersOfLevelCompleted_ >= LevelCount();
}

void Category::Reset() {
    numbersOfLevelCompleted_ = 0;
    currentLevelIndex_ = 0;
    isCategoryUnlocked_ = false;
    isCategoryCompleted_ = false;
    gameLevelsNames_.clear();
    InitializeLevelNames();
}

void Category::ClampCurrentLevelIndex() {
    // With no list yet, a position of 0 or more is kept, because LoadAsset() fills the list only
    // after the JSON was read. A negative position goes back to 0 in either case.
    if (currentLevelIndex_ >= 0 && (currentLevelIndex_ < LevelCount() || gameLevelsNames_.empty())) return;
    engine::Log::Warning("category \"" + name_ + "\": level position " + std::to_string(currentLevelIndex_) +
                         " is outside its " + std::to_string(LevelCount()) + " levels; starting from the first");
    currentLevelIndex_ = 0;
}

ordered_json Category::ToJson() const {
    ordered_json backgrounds = ordered_json::array();
    for (const std::string& path : backgrounds_) backgrounds.push_back(PictureReference(path));
    // The last two keys are written without BackingField(). ReadJsonOver() looks for the same
    // spellings, so a key changed here must change there as well.
    ordered_json out;
    out[BackingField("CategoryName")] = categoryName_;
    out[BackingField("NumbersOfLevelCompleted")] = numbersOfLevelCompleted_;
    out[BackingField("CurrentLevelIndex")] = currentLevelIndex_;
    out[BackingField("CategoryPrice")] = categoryPrice_;
    out[BackingField("IsCategoryUnlocked")] = isCategoryUnlocked_;
    out[BackingField("IsCAtegoryCompletd")] = isCategoryCompleted_;
    out[BackingField("GameLevelsNames")] = gameLevelsNames_;
    out[BackingField("Backgrounds")] = std::move(backgrounds);
    out["CategoryIcon"] = PictureReference(categoryIcon_);
    out["currentLevelData"] = Reference(currentLevelData_ ? SharedRecordRegistry::IdOf(currentLevelData_)
                                                          : SharedRecordRegistry::kNone);
    return out;
}

// dump() throws when a string is not valid UTF-8, so names and paths must be.
std::string Category::ToJsonText() const { return ToJson().dump(); }

Category::ReadResult Category::ReadJsonOver(const nlohmann::json& object) {
    if (!object.is_object()) {
        engine::Log::Error("category \"" + name_ + "\": not an object; nothing read");
        return ReadResult::Rejected;
    }
    FieldReader reader(object, "category " + name_);
    reader.String(BackingField("CategoryName"), categoryName_);
    ReadCount(reader, BackingField("NumbersOfLevelCompleted"), numbersOfLevelCompleted_);
    ReadCount(reader, BackingField("CurrentLevelIndex"), currentLevelIndex_);
    ReadCount(reader, BackingField("CategoryPrice"), categoryPrice_);
    ReadBool(reader, BackingField("IsCategoryUnlocked"), isCategoryUnlocked_);
    ReadBool(reader, BackingField("IsCAtegoryCompletd"), isCategoryCompleted_);
    {
        std::vector<std::string> names;
        const std::string key = BackingField("GameLevelsNames");
        if (reader.StringList(key, names)) {
            // An empty list would leave the pack without levels: the one held stays.
            if (names.empty() && !gameLevelsNames_.empty()) reader.Skip(key, "the list of levels is empty");
            else gameLevelsNames_ = std::move(names);
        }
    }
    ReadPicturePaths(reader, BackingField("Backgrounds"), backgrounds_);
    // A saved file holds a reference object here, not a string, and so leaves the icon as it was.
    if (const nlohmann::json* icon = reader.Find("CategoryIcon"); icon && icon->is_string())
        categoryIcon_ = icon->get<std::string>();
    std::int32_t levelId = SharedRecordRegistry::kNone;
    if (reader.InstanceId("currentLevelData", levelId)) {
        // The level in play is the shared level record or nothing: a file
        // that designates it resumes at CurrentLevelIndex after a relaunch.
        currentLevelData_ = levelId == GameplayData::SharedInstanceId() ? &GameplayData::Shared() : nullptr;
        // kNone is a plain "no level" and passes silently; another id that matches nothing clears
        // the level and counts as a skipped key.
        if (levelId != SharedRecordRegistry::kNone && !currentLevelData_)
            reader.Skip("currentLevelData", "the reference designates no level record");
    }
    // Must come last: the position is read before the level list, and can be judged only against
    // the list that ends up in the record.
    ClampCurrentLevelIndex();
    return reader.SkippedKeys() > 0 ? ReadResult::SkippedKeys : ReadResult::Read;
}

Category::ReadResult Category::ReadJsonText(std::string_view text) {
    // Malformed text comes back as a discarded value instead of an exception, and is turned down
    // before a field has changed.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        engine::Log::Error("category \"" + name_ + "\": not JSON; nothing read");
        return ReadResult::Rejected;
    }
    return ReadJsonOver(parsed);
}
