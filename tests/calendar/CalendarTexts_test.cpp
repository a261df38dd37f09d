// Month names and weekday initials in the game's languages, Monday first.
#include "calendar/CalendarTexts.h"

#include <gtest/gtest.h>

namespace {

// Checks the fixed text tables directly, without a scene or data folder, comparing whole weeks of
// initials so that both content and order count.
TEST(CalendarTextsTest, WeekdayInitialsStartOnMonday) {
    const std::array<std::string, 7> english{"M", "T", "W", "T", "F", "S", "S"};
    const std::array<std::string, 7> italian{"L", "M", "M", "G", "V", "S", "D"};
    EXPECT_EQ(CalendarTexts::WeekdayInitials(LangCode::EN), english);
    EXPECT_EQ(CalendarTexts::WeekdayInitials(LangCode::IT), italian);
}

TEST(CalendarTextsTest, MonthNamesAndOutOfRange) {
    // Months run from 1 to 12, so 0 and 13 sit just outside either end and must give an empty
    // name, not a neighbouring month.
    const struct {
        int month;
        LangCode language;
        const char* name;
    } cases[] = {{1, LangCode::EN, "January"}, {12, LangCode::EN, "December"}, {3, LangCode::IT, "marzo"},
                 {0, LangCode::EN, ""},        {13, LangCode::IT, ""}};
    for (const auto& c : cases) EXPECT_EQ(CalendarTexts::MonthName(c.month, c.language), c.name) << c.month;
}

}  // namespace
