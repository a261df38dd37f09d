// A calendar day file and a month's collected-gifts file, read as the
// calendar reads them when a month loads.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "calendar/CalendarDataUtility.h"
#include "calendar/CalendarDate.h"
#include "calendar/Day.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Initialise();
    const std::string_view bytes = fuzzsupport::AsText(data, size);
    const CalendarDate date{2024, 3, 7};
    fuzzsupport::WriteDataFile(CalendarDataUtility::GetDayJsonFileName(date), bytes);
    if (const auto day = CalendarDataUtility::LoadDayDataFromJson(date)) (void)day->ToJson();
    fuzzsupport::WriteDataFile(CalendarDataUtility::GetRewardsFileName(2024, 3), bytes);
    (void)CalendarDataUtility::LoadCollectedRewards(2024, 3);
    return 0;
}
