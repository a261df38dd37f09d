/*
 * Ties a day's star count to the file named after its date, with CalendarDataUtility supplying the
 * name and doing the writing.
 */
#include "calendar/Day.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "calendar/CalendarDataUtility.h"
#include "engine/storage/Json.h"

Day::Day(const CalendarDate& date)
    : DayOfTheMonthNumber(date.day), jsonFileName(CalendarDataUtility::GetDayJsonFileName(date)) {}

bool Day::SetStars(std::int32_t numberOfStars) {
    // The clamped value stays in memory even when saving fails, so the result reports only on the
    // file.
    NumberOfStars = std::clamp(numberOfStars, 0, kMaxStars);
    return SaveData();
}

bool Day::SaveData() const { return CalendarDataUtility::SaveDayDataToJson(jsonFileName, *this); }

nlohmann::ordered_json Day::ToJson() const {
    nlohmann::ordered_json out;
    out[engine::json::BackingField("NumberOfStars")] = NumberOfStars;
    // Written for completeness of the record; LoadDayDataFromJson takes just the stars back.
    out[engine::json::BackingField("DayOfTheMonthNumber")] = DayOfTheMonthNumber;
    out["jsonFileName"] = jsonFileName;
    return out;
}
