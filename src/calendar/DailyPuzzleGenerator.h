#pragma once
// The daily puzzle of a date: a table generated from a seed made of the date
// alone, so every player gets the same puzzle on the same day, and it grows
// over the week, from 6 x 6 with four words on Mondays to 10 x 10 with eight
// on Sundays. Words come from the language's dictionary, none longer than
// the table allows.
#include <cstdint>
#include <string>
#include <vector>

#include "arcade/ArcadeModeLevelGeneratorUitility.h"
#include "calendar/CalendarDate.h"
#include "locale/LangCode.h"

struct DailyPuzzleSize {
    std::int32_t rows = 6;
    std::int32_t columns = 6;
    std::int32_t words = 4;
};

class DailyPuzzleGenerator {
public:
    DailyPuzzleGenerator() = delete;

    static DailyPuzzleSize SizeFor(const CalendarDate& date);
    static std::uint64_t SeedFor(const CalendarDate& date);
    // "Daily-7-3-2024": the level's name.
    static std::string LevelName(const CalendarDate& date);
    // "March 7" / "7 marzo": the title the level shows.
    static std::string Title(const CalendarDate& date, LangCode language);

    // The puzzle from these words (a dictionary); empty when none fits.
    static GeneratedGrid Generate(const CalendarDate& date, const std::vector<std::string>& dictionary);
    // The same from the language's dictionary.
    static GeneratedGrid Generate(const CalendarDate& date, LangCode language);
};
