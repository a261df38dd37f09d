#pragma once
// A themed pack of levels with its own progress: how many of its levels were
// completed, which one is next, whether it was bought and whether it is done.
//
// The pack itself is a built-in asset ("Categories/IT/<name>"); its progress
// is saved in a file of the same name in the data folder (GameDataUtility).
// The saved form keeps the asset's keys in order; the pictures and the level
// in play are written as references ({"instanceID": n}).
//
// Authored data is guarded: a pack without levels plays nothing and never
// divides by its level count, and reading a file never leaves the position
// outside the level list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class GameplayData;

class Category {
public:
    // The first positions play free; this one asks to unlock the pack.
    static constexpr std::int32_t kFirstLockedLevelIndex = 3;

    Category() = default;
    explicit Category(std::string recordName) : name_(std::move(recordName)) {}
    // Other records refer to it by address: it stays where it was made.
    Category(const Category&) = delete;
    Category& operator=(const Category&) = delete;

    // The record's own name: the asset's and the progress file's name.
    const std::string& name() const { return name_; }
    // Letters, digits, blanks, '-', '_' and '.' (not leading), at most 64
    // bytes: nothing that could reach outside the data folder.
    static bool IsSafeRecordName(std::string_view name);

    const std::string& CategoryName() const { return categoryName_; }
    void SetCategoryName(std::string value) { categoryName_ = std::move(value); }
    std::int32_t NumbersOfLevelCompleted() const { return numbersOfLevelCompleted_; }
    void SetNumbersOfLevelCompleted(std::int32_t value) { numbersOfLevelCompleted_ = value; }
    std::int32_t CurrentLevelIndex() const { return currentLevelIndex_; }
    void SetCurrentLevelIndex(std::int32_t value) { currentLevelIndex_ = value; }
    std::int32_t CategoryPrice() const { return categoryPrice_; }
    void SetCategoryPrice(std::int32_t value) { categoryPrice_ = value; }
    bool IsCategoryUnlocked() const { return isCategoryUnlocked_; }
    void SetIsCategoryUnlocked(bool value) { isCategoryUnlocked_ = value; }
    bool IsCAtegoryCompletd() const { return isCategoryCompleted_; }
    void SetIsCAtegoryCompletd(bool value) { isCategoryCompleted_ = value; }
    const std::vector<std::string>& GameLevelsNames() const { return gameLevelsNames_; }
    void SetGameLevelsNames(std::vector<std::string> names) { gameLevelsNames_ = std::move(names); }
    // Resource paths of SVG pictures.
    const std::vector<std::string>& Backgrounds() const { return backgrounds_; }
    void SetBackgrounds(std::vector<std::string> paths) { backgrounds_ = std::move(paths); }
    const std::string& CategoryIcon() const { return categoryIcon_; }
    void SetCategoryIcon(std::string path) { categoryIcon_ = std::move(path); }

    // The shared level record once a level of this pack was started; null for none.
    GameplayData* currentLevelData() const { return currentLevelData_; }
    void SetCurrentLevelData(GameplayData* level) { currentLevelData_ = level; }

    // The level at CurrentLevelIndex; empty when the position is outside the list.
    std::string CurrentLevelName() const;
    std::int32_t LevelCount() const { return static_cast<std::int32_t>(gameLevelsNames_.size()); }
    // Whether the level at the current position needs the pack to be unlocked.
    bool AsksToUnlock() const { return !isCategoryUnlocked_ && currentLevelIndex_ >= kFirstLockedLevelIndex; }

    // Fills an empty level list from the pack's level folder, in playing order.
    void InitializeLevelNames();
    // Counts a completion and moves on to the level after `completedLevel`
    // (the first one after the last, or for a name not in the list). The pack
    // is complete once the completions reach the level count. A pack without
    // levels only counts (logged).
    void UsedDidCompleteLevel(std::string_view completedLevel);
    // The same for the level the pack has in play (or the shared level record).
    void UsedDidCompleteLevel();
    void UserDidUnlockCategory() { isCategoryUnlocked_ = true; }
    // Locked, at its first level, nothing completed, the level list read again.
    void Reset();

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    enum class ReadResult { Rejected, Read, SkippedKeys };
    // Reads the keys present over the record. The pictures come from the
    // asset, so their references are ignored; a level-in-play reference to
    // the shared level record restores it, anything else reads as none. In a
    // built-in asset the pictures are resource paths (strings).
    ReadResult ReadJsonOver(const nlohmann::json& object);
    ReadResult ReadJsonText(std::string_view text);

private:
    void ClampCurrentLevelIndex();

    std::string name_;
    std::string categoryName_;
    std::int32_t numbersOfLevelCompleted_ = 0;
    std::int32_t currentLevelIndex_ = 0;
    std::int32_t categoryPrice_ = 0;
    bool isCategoryUnlocked_ = false;
    bool isCategoryCompleted_ = false;
    std::vector<std::string> gameLevelsNames_;
    std::vector<std::string> backgrounds_;
    std::string categoryIcon_;
    GameplayData* currentLevelData_ = nullptr;
};
