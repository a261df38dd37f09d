#pragma once
// A calendar test's world: its own data folder, the wall clock pinned to a
// chosen local day, and the shared calendar records emptied before and after.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "calendar/CalendarDate.h"
#include "calendar/CalendarGamePlayData.h"
#include "calendar/Day.h"
#include "calendar/Month.h"
#include "calendar/MonthlyRewards.h"
#include "engine/base/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "locale/CurrentLanguage.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace calendartest {

// Noon of a local day: the same date whatever the machine's time zone.
inline std::int64_t LocalNoon(int year, int month, int day) {
    engine::DateTime at;
    at.year = year;
    at.month = month;
    at.day = day;
    at.hour = 12;
    const std::int64_t utcNoon = engine::Clock::FromUtc(at);
    // Shift by the zone's offset at that moment so that local time reads noon.
    const engine::DateTime local = [&] {
        engine::Clock::Pin(utcNoon);
        return engine::Clock::LocalNow();
    }();
    const std::int64_t localAsUtc = engine::Clock::FromUtc(local);
    return utcNoon - (localAsUtc - utcNoon);
}

inline void PinToday(int year, int month, int day) { engine::Clock::Pin(LocalNoon(year, month, day)); }

// The file of a day as JSON; null when missing or not JSON.
inline nlohmann::json DayFile(const std::string& name) {
    return nlohmann::json::parse(engine::ReadTextFile(engine::DataFolder::Root() / name).value_or("null"), nullptr,
                                 false);
}

// Writes a day with `stars` for `date` as the game would.
inline void SaveStars(const CalendarDate& date, int stars) { ASSERT_TRUE(Day(date).SetStars(stars)); }

class CalendarTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previous_ = engine::DataFolder::Root();
        engine::DataFolder::Set(data_.Path());
        CurrentLanguage::Set(LangCode::EN);
        CalendarGamePlayData::Shared().Reset();
        MonthlyRewards::ReloadShared();
        PinToday(2024, 3, 15);
    }
    void TearDown() override {
        EngineTest::TearDown();
        CalendarGamePlayData::Shared().Reset();
        MonthlyRewards::ReloadShared();
        engine::Clock::Unpin();
        engine::DataFolder::Set(previous_);
    }
    const std::filesystem::path& Data() const { return data_.Path(); }

private:
    testsupport::TempFolder data_;
    std::filesystem::path previous_;
};

}  // namespace calendartest
