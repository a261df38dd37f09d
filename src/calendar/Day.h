#pragma once
// One day of the calendar: the stars earned on it (0..3) and its file.
//
// Saved in the data folder as a compact JSON object under the name of its
// date, "7-3-2024" for 7 March 2024 (CalendarDataUtility). The name always
// comes from the date the day was made for, never from a file's contents, so
// a damaged or foreign file cannot send the next save elsewhere.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "calendar/CalendarDate.h"

class Day {
public:
    static constexpr std::int32_t kMaxStars = 3;

    // The placeholder day of 1 January of year 1.
    Day() : Day(CalendarDate{}) {}
    // Nothing is written.
    explicit Day(const CalendarDate& date);

    std::int32_t NumberOfStars = 0;
    std::int32_t DayOfTheMonthNumber = 1;
    std::string jsonFileName;

    // Three stars.
    bool IsCompleted() const { return NumberOfStars == kMaxStars; }
    // Keeps at most three (and none below 0), then saves. False when the file
    // could not be written (logged).
    bool SetStars(std::int32_t numberOfStars);
    bool SaveData() const;

    // The saved form: stars, day number, file name, in that order.
    nlohmann::ordered_json ToJson() const;
};
