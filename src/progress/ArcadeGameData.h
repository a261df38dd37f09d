#pragma once
// The arcade run: the level of the run in play, the stars gathered in it and
// the level the end-of-run popup shows, with the tables of table size, longest
// word and countdown per level. One record per process (Shared()), enabled on
// first use, so it follows the run's events in every scene: the tutorial's
// finds count towards the first run too.
//
// The run itself is never written to a file (the home screen starts every run
// afresh); the best level reached is kept in the player record and saved with
// it at once.
#include <cstdint>

#include "engine/events/Event.h"

class GameData;

class ArcadeGameData {
public:
    struct GridSize {
        std::int32_t rows = 0;
        std::int32_t columns = 0;
        bool operator==(const GridSize&) const = default;
    };

    ArcadeGameData() = default;
    ~ArcadeGameData();
    // Handlers hold `this`: the record stays where it was made.
    ArcadeGameData(const ArcadeGameData&) = delete;
    ArcadeGameData& operator=(const ArcadeGameData&) = delete;

    // The process-wide record: read from "Levels/GameplayData/ArcadeGamePlayData"
    // (defaults when missing) and enabled.
    static ArcadeGameData& Shared();

    // Subscribes the four handlers below; a second call does nothing.
    void Enable();
    void Disable();
    bool IsEnabled() const { return subscriptions_.Size() > 0; }

    // By currentLevelNumber: (7,7), (8,8), (9,9), (10,10), then (10,11).
    GridSize GetMaxGridSize() const;
    // 5, 6, 7, 8, 9, then 10.
    std::int32_t GetMaxWordLength() const;
    // Seconds per word: 30, 28, 25, 23, then 20.
    std::int32_t GetMaxTimer() const;

    // A fresh run: no stars, level 1, and its one continue not yet offered
    // (an abandoned run must not use up the next run's continue).
    void Reset();
    // Raises the player's best to the level in play when it is higher, and
    // saves the player record at once.
    void SaveMaxLevelReachedInArcadeMode();
    void SaveCurrentLevelOnSceneClose() { SaveMaxLevelReachedInArcadeMode(); }

    // Event handlers (subscribed while enabled).
    void OpenAnimationCompleted();                // the end-of-run level back to 1
    void UserDidFoundAWord(std::int32_t letters);  // the word's letters become run stars
    void UsedDidCompleteLevel();                  // the next level of the run
    void UserDidGameOverOnOrcadeMode();           // best saved, level to show kept, run reset

    // The player record the best level goes to (the shared one when unset).
    void SetGameData(GameData* gameData) { gameData_ = gameData; }

    std::int32_t currentStars = 0;
    std::int32_t currentLevelNumber = 1;
    std::int32_t numbersOfLevelsToShowOnGameoverPopup = 1;

private:
    GameData& Player();

    GameData* gameData_ = nullptr;
    engine::Subscriptions subscriptions_;
};
