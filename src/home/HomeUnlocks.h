#pragma once
// What the home screen unlocks, read from the preference flags and the
// player record whenever asked (the screen keeps no state of its own).
// Arcade is always open (through the tutorial until it is done); classic
// levels and matches open once the arcade scene was entered; categories open
// at classic level counter 4 and exist only in Italian.
#include <cstdint>

class GameData;

class HomeUnlocks {
public:
    HomeUnlocks() = delete;

    static bool TutorialCompleted();       // "TutorialCompleted" read as an integer, not 0
    static bool PlayerPlayedArcadeMode();  // classic and matches open
    static std::int32_t LevelsCompleted(const GameData& data);
    static bool CategoriesOpen(const GameData& data);
    static bool CategoriesExist();  // the game runs in Italian
};
