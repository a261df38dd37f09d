#pragma once
// The daily puzzle left half done, in a file of its own in the data folder
// named from its date ("dailyLevel-7-3-2024"): the level with its finds, the
// seconds played and the hints used so far. Written like every save file
// (atomically, with a backup); a file that cannot be used, or that holds
// another day's puzzle, is logged and the day starts afresh.
#include <cstdint>
#include <string>

#include "calendar/CalendarDate.h"

class GameplayData;

struct DailyPuzzleProgress {
    float secondsPlayed = 0;
    std::int32_t hintsUsed = 0;
};

class DailyPuzzleFile {
public:
    DailyPuzzleFile() = delete;

    static std::string FileName(const CalendarDate& date);
    // False (logged) when it could not be written.
    static bool Save(const CalendarDate& date, const GameplayData& level, const DailyPuzzleProgress& progress);
    static void SaveInBackground(const CalendarDate& date, const GameplayData& level, const DailyPuzzleProgress& progress);
    // Reads the day's puzzle over `level` and `progress`; false, leaving them
    // untouched, when there is none that can be played.
    static bool Load(const CalendarDate& date, GameplayData& level, DailyPuzzleProgress& progress);
    // The day is done: its file (and backup) go.
    static void Remove(const CalendarDate& date);
};
