#pragma once
// What the player collects towards the two gifts: the stars towards the
// level-completion gift (with the progression that sets its target) and the
// hidden words found since the last hidden-words reward.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class LevelCompleteStarsProgressionData;

class RewardProgress {
public:
    // Stars collected towards the next star gift.
    std::int32_t starsOwned() const { return starsOwned_; }
    void SetStarsOwned(std::int32_t value) { starsOwned_ = value; }

    // The shared star progression; not owned. Null until the record is completed.
    LevelCompleteStarsProgressionData* levelCompleteStarsProgressionData() const { return progression_; }
    void SetLevelCompleteStarsProgressionData(LevelCompleteStarsProgressionData* progression) {
        progression_ = progression;
    }

    // In the order found; the same word found twice is there twice.
    const std::vector<std::string>& HiddenWordsFound() const { return hiddenWordsFound_; }
    void SetHiddenWordsFound(std::vector<std::string> words) { hiddenWordsFound_ = std::move(words); }
    void AddHiddenWord(std::string word) { hiddenWordsFound_.push_back(std::move(word)); }
    void ClearHiddenWords() { hiddenWordsFound_.clear(); }

private:
    std::int32_t starsOwned_ = 0;
    LevelCompleteStarsProgressionData* progression_ = nullptr;
    std::vector<std::string> hiddenWordsFound_;
};
