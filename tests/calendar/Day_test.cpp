// Day files: named from their date, stars kept within 0..3, damaged files
// never stopping a month or sending a save to the wrong file.
#include "calendar/Day.h"

#include <gtest/gtest.h>

#include "calendar/CalendarDataUtility.h"
#include "calendar/CalendarFixture.h"
#include "engine/storage/FileIO.h"
#include "support/LogCapture.h"

namespace {

using calendartest::CalendarTest;
using calendartest::DayFile;

// Saves and loads single days in a temporary data folder and inspects the files that result. A
// file's name is built from the date, SetStars limits the count and writes the file, and
// LoadDayDataFromJson reads it back under the name of the date it was asked for. Several tests
// write broken or misleading text straight into the folder, to show that the date and not the
// file's content decides where a day is saved.
TEST(DayFileName, IsDayMonthYearWithoutLeadingZeros) {
    const struct {
        CalendarDate date;
        const char* name;
    } cases[] = {
        {{2025, 12, 1}, "1-12-2025"},
        {{2024, 3, 7}, "7-3-2024"},
        {{2021, 1, 31}, "31-1-2021"},
        {{1, 1, 1}, "1-1-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(CalendarDataUtility::GetDayJsonFileName(c.date), c.name);
}

TEST_F(CalendarTest, SetStarsKeepsZeroToThreeAndWritesTheDayAtOnce) {
    const struct {
        int asked;
        int kept;
        // Only the full three stars complete a day. A request for 5 is cut to 3 and so completes
        // it, while -4 is raised to 0.
        bool completed;
    } cases[] = {{5, 3, true}, {3, 3, true}, {2, 2, false}, {0, 0, false}, {-4, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        Day day({2024, 3, 7});
        ASSERT_TRUE(day.SetStars(c.asked));
        EXPECT_EQ(day.NumberOfStars, c.kept);
        EXPECT_EQ(day.IsCompleted(), c.completed);
        // Reading the day back through the loader proves that SetStars had already written it;
        // there is no separate save call.
        const std::optional<Day> read = CalendarDataUtility::LoadDayDataFromJson({2024, 3, 7});
        ASSERT_TRUE(read);
        EXPECT_EQ(read->NumberOfStars, c.kept);
        EXPECT_EQ(read->IsCompleted(), c.completed);
    }
}

TEST_F(CalendarTest, TheDayFileHoldsTheThreeKeysInOrder) {
    ASSERT_TRUE(Day({2024, 3, 7}).SetStars(2));
    // The raw text is compared because parsed JSON objects would match whatever the order of their
    // keys.
    EXPECT_EQ(engine::ReadTextFile(Data() / "7-3-2024").value_or(""),
              R"({"<NumberOfStars>k__BackingField":2,"<DayOfTheMonthNumber>k__BackingField":7,"jsonFileName":"7-3-2024"})");
}

TEST_F(CalendarTest, AMissingFileIsNoDayAndWritesNothing) {
    EXPECT_FALSE(CalendarDataUtility::LoadDayDataFromJson({2024, 3, 8}));
    EXPECT_FALSE(std::filesystem::exists(Data() / "8-3-2024"));
}

// Whatever a file says about its name or number, the day is the date's, and
// its next save goes to the date's file.
TEST_F(CalendarTest, ADayFileCannotNameAnotherFile) {
    const struct {
        const char* what;
        const char* text;
        int stars;
    } cases[] = {
        {"no name key", R"({"<NumberOfStars>k__BackingField":2})", 2},
        {"another day's name", R"({"<NumberOfStars>k__BackingField":1,"<DayOfTheMonthNumber>k__BackingField":9,"jsonFileName":"9-3-2024"})", 1},
        {"a path as name", R"({"<NumberOfStars>k__BackingField":3,"jsonFileName":"../gamedata.json"})", 3},
        {"too many stars", R"({"<NumberOfStars>k__BackingField":12})", 3},
        {"stars of the wrong type", R"({"<NumberOfStars>k__BackingField":"three"})", 0},
    };
    // Star counts from a file obey the same limits as SetStars, so 12 reads as 3. A count that is
    // not a number reads as 0, and the day still loads.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture quiet;
        testsupport::WriteFile(Data() / "7-3-2024", c.text);
        std::optional<Day> day = CalendarDataUtility::LoadDayDataFromJson({2024, 3, 7});
        ASSERT_TRUE(day);
        EXPECT_EQ(day->jsonFileName, "7-3-2024");
        EXPECT_EQ(day->DayOfTheMonthNumber, 7);
        EXPECT_EQ(day->NumberOfStars, c.stars);
        // Saving again is the real test of the name: had the loaded day kept the name found in the
        // file, this write would have gone to 9-3-2024 or outside the folder.
        ASSERT_TRUE(day->SetStars(1));
        EXPECT_EQ(DayFile("7-3-2024")["jsonFileName"], "7-3-2024");
        EXPECT_FALSE(std::filesystem::exists(Data() / "1-1-1"));
        EXPECT_FALSE(std::filesystem::exists(Data() / "9-3-2024"));
        std::filesystem::remove(Data() / "7-3-2024");
        // The backup copy has to go as well as the day file, so that no row can be answered from
        // what the row before saved.
        std::filesystem::remove(Data() / "7-3-2024.bak");
    }
}

TEST_F(CalendarTest, ANameWithPathCharactersIsRefused) {
    for (const char* name : {"../7-3-2024", "a/b", "..", "", "x\\y"}) {
        SCOPED_TRACE(name);
        testsupport::LogCapture log;
        Day day({2024, 3, 7});
        // The constructor derives a proper name from the date, so the bad one has to be set
        // afterwards. SetStars must check the name at the moment of writing.
        day.jsonFileName = name;
        EXPECT_FALSE(day.SetStars(2));
        EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
    }
    // This is where the first name, with its leading dots, would have put the file had it been
    // accepted.
    EXPECT_FALSE(std::filesystem::exists(Data().parent_path() / "7-3-2024"));
}

TEST_F(CalendarTest, ADayFileThatIsNotJsonReadsAsUnplayedAndIsKeptAside) {
    testsupport::LogCapture log;
    testsupport::WriteFile(Data() / "7-3-2024", "{not json");
    Month month;
    month.Init({2024, 3, 1}, 1);
    ASSERT_EQ(month.Days.size(), 31u);
    // Days is indexed from zero, so index 6 is the 7th, the day with the broken file. The month
    // still has all its 31 days.
    EXPECT_EQ(month.Days[6].NumberOfStars, 0);
    EXPECT_TRUE(std::filesystem::exists(Data() / "7-3-2024.corrupt"));
    EXPECT_GT(log.Count(), 0u);
}

TEST_F(CalendarTest, ADamagedDayFileFallsBackToItsLastGoodCopy) {
    // The good copy comes from an ordinary save. The test then overwrites the day file with text
    // cut off in the middle of a key, so the 2 stars can only come from the copy. Without such a
    // copy, as in the test before, the day reads as unplayed.
    calendartest::SaveStars({2024, 3, 7}, 2);
    testsupport::LogCapture quiet;
    testsupport::WriteFile(Data() / "7-3-2024", "{\"<NumberOfStars>k__Backing");
    const std::optional<Day> day = CalendarDataUtility::LoadDayDataFromJson({2024, 3, 7});
    ASSERT_TRUE(day);
    EXPECT_EQ(day->NumberOfStars, 2);
}

}  // namespace
