/*
 * Stores two kinds of record in the data folder, a day's stars and a month's collected reward
 * indexes, each under a name built from its date. Saving builds the JSON and hands it to
 * engine::SaveRecordFile. Loading hands engine::LoadRecordFile a callback that checks the content
 * and returns false to reject it, and values leave the callback only after those checks. Day and
 * this class call each other: Day supplies its JSON and asks here for its file name and for
 * saving.
 */
#include "calendar/CalendarDataUtility.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/Json.h"
#include "engine/storage/RecordFile.h"

std::string CalendarDataUtility::GetDayJsonFileName(const CalendarDate& date) {
    return std::to_string(date.day) + "-" + std::to_string(date.month) + "-" + std::to_string(date.year);
}

bool CalendarDataUtility::SaveDayDataToJson(std::string_view fileName, const Day& day) {
    if (!engine::DataFolder::IsSafeFileName(fileName)) {
        engine::Log::Error("Calendar: refused to save a day under the name \"" + std::string(fileName) + "\"");
        return false;
    }
    const std::filesystem::path path = engine::DataFolder::Path(fileName);
    if (path.empty()) return false;  // logged by the folder
    return engine::SaveRecordFile(path, day.ToJson());
}

std::optional<Day> CalendarDataUtility::LoadDayDataFromJson(const CalendarDate& date) {
    const std::string name = GetDayJsonFileName(date);
    const std::filesystem::path path = engine::DataFolder::Path(name);
    if (path.empty()) return std::nullopt;
    Day day(date);
    const engine::RecordLoad load = engine::LoadRecordFile(path, [&](const nlohmann::json& object) {
        if (!object.is_object()) return false;
        engine::json::FieldReader reader(object, name);
        // Reads into a scratch Day, so the outer one keeps 0 stars unless the record is an object.
        // Only the stars are taken from the file, and a stored 7 becomes 3 while -2 becomes 0.
        Day read(date);
        reader.Int32(engine::json::BackingField("NumberOfStars"), read.NumberOfStars);
        day.NumberOfStars = std::clamp(read.NumberOfStars, 0, Day::kMaxStars);
        return true;
    });
    // A missing file means the day was never saved and gives no value, whereas a file that exists
    // but was rejected still gives a day.
    if (load == engine::RecordLoad::Missing) return std::nullopt;
    // Kept aside with no backup: the day reads as not played, and the next
    // save writes a fresh file.
    return day;
}

bool CalendarDataUtility::LoadMonthFromJSON(Month&) { return false; }

std::string CalendarDataUtility::GetRewardsFileName(std::int32_t year, std::int32_t month) {
    return "rewards-" + std::to_string(month) + "-" + std::to_string(year);
}

std::vector<std::int32_t> CalendarDataUtility::LoadCollectedRewards(std::int32_t year, std::int32_t month) {
    std::vector<std::int32_t> out;
    const std::filesystem::path path = engine::DataFolder::Path(GetRewardsFileName(year, month));
    if (path.empty()) return out;
    engine::LoadRecordFile(path, [&](const nlohmann::json& object) {
        if (!object.is_object()) return false;
        const auto it = object.find("collected");
        if (it == object.end() || !it->is_array()) return false;
        std::vector<std::int32_t> read;
        for (const nlohmann::json& entry : *it) {
            // One bad entry rejects the whole list: [0, 2, -1] is refused rather than read as [0,
            // 2].
            if (!entry.is_number_integer()) return false;
            const auto index = entry.get<std::int64_t>();
            // The range is tested on the 64-bit value, before narrowing, because 4294967296 cast
            // to 32 bits would pass as index 0.
            if (index < 0 || index > 1000) return false;
            read.push_back(static_cast<std::int32_t>(index));
        }
        out = std::move(read);
        return true;
    });
    return out;
}

bool CalendarDataUtility::SaveCollectedRewards(std::int32_t year, std::int32_t month,
                                               const std::vector<std::int32_t>& indexes) {
    const std::filesystem::path path = engine::DataFolder::Path(GetRewardsFileName(year, month));
    if (path.empty()) return false;
    // The list is written as given, neither sorted nor stripped of duplicates. Indexes must stay
    // within 0 to 1000, since the loader refuses a list holding any other.
    nlohmann::ordered_json record;
    record["collected"] = indexes;
    return engine::SaveRecordFile(path, record);
}
