#pragma once
// Month and weekday names in the game's languages, as the calendar shows them.
#include <array>
#include <cstdint>
#include <string>

#include "locale/LangCode.h"

namespace CalendarTexts {

// The full name of month 1..12 ("March", "marzo"); "" outside.
std::string MonthName(std::int32_t month, LangCode language);
// The weekday names' first letters, upper case, Monday first.
std::array<std::string, 7> WeekdayInitials(LangCode language);

}  // namespace CalendarTexts
