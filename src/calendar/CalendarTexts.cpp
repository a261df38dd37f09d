/*
 * Looks up month and weekday names in fixed tables, one pair per language, and shapes them for the
 * calendar. IT selects the Italian tables and every other language gets the English ones.
 */
#include "calendar/CalendarTexts.h"

#include "puzzle/LetterText.h"

namespace {

constexpr std::array<const char*, 12> kMonthsEn{"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 12> kMonthsIt{"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                                "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
// Sunday first, as the week's names are numbered (0 = Sunday).
constexpr std::array<const char*, 7> kWeekdaysEn{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
// The initials are cut from the first byte of a name, which works because each name here starts
// with an unaccented letter. A name starting with a multi-byte UTF-8 character would be cut in
// half.
constexpr std::array<const char*, 7> kWeekdaysIt{"domenica", "lunedì",  "martedì", "mercoledì",
                                                 "giovedì",  "venerdì", "sabato"};

}  // namespace

std::string CalendarTexts::MonthName(std::int32_t month, LangCode language) {
    // Guards the table lookup below, where month 1 is entry 0 and month 12 is entry 11.
    if (month < 1 || month > 12) return "";
    const auto& names = language == LangCode::IT ? kMonthsIt : kMonthsEn;
    return names[static_cast<std::size_t>(month - 1)];
}

std::array<std::string, 7> CalendarTexts::WeekdayInitials(LangCode language) {
    const auto& names = language == LangCode::IT ? kWeekdaysIt : kWeekdaysEn;
    std::array<std::string, 7> out;
    // Monday to Saturday, then Sunday: names 1, 2, ..., 6, 0.
    for (std::size_t i = 0; i < 7; ++i) out[i] = LetterText::ToUpper(std::string(1, names[(i + 1) % 7][0]));
    return out;
}
