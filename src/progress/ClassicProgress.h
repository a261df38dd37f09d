#pragma once
// How far the player is through the classic levels: the level list in
// playing order, the current level and the count of levels completed.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ClassicProgress {
public:
    // The category mode opens once LevelsCompleted reaches this.
    static constexpr std::int32_t NumberOfLevelsToCompleteToUnlockTheCategoryMode = 4;

    // Classic levels completed plus one: the number of the current level.
    std::int32_t LevelsCompleted() const { return levelsCompleted_; }
    void SetLevelsCompleted(std::int32_t value) { levelsCompleted_ = value; }

    const std::string& currentLevelName() const { return currentLevelName_; }
    void SetCurrentLevelName(std::string name) { currentLevelName_ = std::move(name); }

    // The classic levels in playing order.
    const std::vector<std::string>& gameLevelsNames() const { return gameLevelsNames_; }
    void SetGameLevelsNames(std::vector<std::string> names) { gameLevelsNames_ = std::move(names); }

    bool Lists(const std::string& levelName) const;
    // A list saved before the game shipped more levels is the start of the
    // shipped list: the levels after it are added, so play goes on past the
    // old last level instead of starting over. Any other list stays as it is.
    // True when levels were added.
    bool AddLaterShippedLevels(const std::vector<std::string>& shipped);
    // The level the progress stands at: entry LevelsCompleted - 1 of the list
    // (the first for a count below 1), wrapping after the last, as
    // UserCompletedLevel moves on; empty when no level is listed.
    std::string LevelAtProgress() const;

    // A classic level was completed: one more completed (stopping at the
    // largest count), the next level of the list becomes current; after the
    // last, or from a name not listed, the first. With no list the current
    // name stays (logged).
    void UserCompletedLevel();

private:
    std::int32_t levelsCompleted_ = 1;
    std::string currentLevelName_;
    std::vector<std::string> gameLevelsNames_;
};
