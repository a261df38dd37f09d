#pragma once
// The calendar's files in the data folder.
//
// Day files: one per day that has ever been saved, named "day-month-year"
// in plain decimal without an extension ("7-3-2024"), holding the compact
// JSON of the Day. A file that cannot be used is logged and kept aside
// ("<name>.corrupt"), its backup is used when there is one, and the day
// otherwise reads as 0 stars: one damaged day never stops the month loading.
//
// Reward files: the monthly rewards already collected, per month of a year
// ("rewards-3-2024": {"collected":[0,2]}), so a gift is paid once however
// often the month is loaded or the game restarted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/CalendarDate.h"
#include "calendar/Day.h"

class Month;

class CalendarDataUtility {
public:
    CalendarDataUtility() = delete;

    // "7-3-2024".
    static std::string GetDayJsonFileName(const CalendarDate& date);
    // Writes the day to data folder + "/" + fileName, replacing it. A name
    // that is not a plain file name (a path, "..") is refused (logged, false).
    static bool SaveDayDataToJson(std::string_view fileName, const Day& day);
    // The saved day of `date`, none when it has no file. The name and the day
    // number are those of the date whatever the file says, and the stars are
    // kept within 0..3.
    static std::optional<Day> LoadDayDataFromJson(const CalendarDate& date);
    // Months are rebuilt from their day files at every load: never read.
    static bool LoadMonthFromJSON(Month& month);

    // "rewards-3-2024".
    static std::string GetRewardsFileName(std::int32_t year, std::int32_t month);
    // The reward indexes collected in that month; empty when none (or unreadable, logged).
    static std::vector<std::int32_t> LoadCollectedRewards(std::int32_t year, std::int32_t month);
    // Replaces the list; false (logged) when it could not be written.
    static bool SaveCollectedRewards(std::int32_t year, std::int32_t month, const std::vector<std::int32_t>& indexes);
};
