/*
 * Turns a half-played daily puzzle into a JSON record and back, with one file per date. Both saves
 * build the same record, and Load accepts it only when the level can be read, bears the name of
 * that date's puzzle and passes the state check. When the data folder gives no path, the saves,
 * Load and Remove do nothing.
 */
#include "play/DailyPuzzleFile.h"

#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "calendar/DailyPuzzleGenerator.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/RecordFile.h"
#include "progress/GameplayData.h"
#include "progress/LevelStateCheck.h"

namespace {

// Built in full before the write is handed over, so a background save works from the state at the
// time of the call and not from later finds. The keys must match those Load looks for.
nlohmann::ordered_json Record(const GameplayData& level, const DailyPuzzleProgress& progress) {
    nlohmann::ordered_json out;
    out["level"] = level.ToJson();
    out["secondsPlayed"] = progress.secondsPlayed;
    out["hintsUsed"] = progress.hintsUsed;
    return out;
}

}  // namespace

std::string DailyPuzzleFile::FileName(const CalendarDate& date) {
    // The dashes keep day and month apart: 1 November gives "1-11" and 11 January "11-1", where
    // bare digits would give "111" for both.
    return "dailyLevel-" + std::to_string(date.day) + "-" + std::to_string(date.month) + "-" + std::to_string(date.year);
}

bool DailyPuzzleFile::Save(const CalendarDate& date, const GameplayData& level, const DailyPuzzleProgress& progress) {
    const std::filesystem::path path = engine::DataFolder::Path(FileName(date));
    return !path.empty() && engine::SaveRecordFile(path, Record(level, progress));
}

void DailyPuzzleFile::SaveInBackground(const CalendarDate& date, const GameplayData& level,
                                       const DailyPuzzleProgress& progress) {
    const std::filesystem::path path = engine::DataFolder::Path(FileName(date));
    if (!path.empty()) engine::SaveRecordFileInBackground(path, Record(level, progress));
}

bool DailyPuzzleFile::Load(const CalendarDate& date, GameplayData& level, DailyPuzzleProgress& progress) {
    const std::filesystem::path path = engine::DataFolder::Path(FileName(date));
    if (path.empty()) return false;
    const std::string expected = DailyPuzzleGenerator::LevelName(date);
    // Set only when the callback accepts the record, so a file that was not there and one that was
    // refused both make Load return false.
    bool used = false;
    engine::LoadRecordFile(path, [&](const nlohmann::json& object) {
        if (!object.is_object() || !object.contains("level") || !object["level"].is_object()) return false;
        // The record is read into local copies, and the caller's level and progress are
        // overwritten only after the last check; a refusal halfway therefore changes neither.
        GameplayData scratch;
        if (!scratch.ReadJsonOver(object["level"])) return false;
        if (scratch.levelName != expected) {
            engine::Log::Error("Daily puzzle: " + FileName(date) + " holds \"" + scratch.levelName + "\"; ignored");
            return false;
        }
        if (const std::optional<std::string> fault = LevelStateCheck::FindFault(scratch)) {
            engine::Log::Error("Daily puzzle: " + FileName(date) + " cannot be played (" + *fault + ")");
            return false;
        }
        DailyPuzzleProgress read;
        // Each counter is judged on its own: one that is absent, negative or of the wrong type
        // stays at 0, and the level is still resumed.
        if (const auto it = object.find("secondsPlayed"); it != object.end() && it->is_number() && it->get<double>() >= 0)
            read.secondsPlayed = it->get<float>();
        // The limit is applied in 64 bits before narrowing, so 5000000000 becomes 1000 and not a
        // wrapped number.
        if (const auto it = object.find("hintsUsed"); it != object.end() && it->is_number_integer() && it->get<std::int64_t>() >= 0)
            read.hintsUsed = static_cast<std::int32_t>(std::min<std::int64_t>(it->get<std::int64_t>(), 1000));
        level.CopyStateFrom(scratch);
        progress = read;
        used = true;
        return true;
    });
    return used;
}

void DailyPuzzleFile::Remove(const CalendarDate& date) {
    const std::filesystem::path path = engine::DataFolder::Path(FileName(date));
    if (path.empty()) return;
    engine::WaitForRecordWrites();  // a background save still under way must not bring it back
    std::error_code ignored;
    // With an error_code these calls do not throw for a file system error, so a day that has no
    // file or no backup passes quietly.
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(path.string() + ".bak", ignored);
}
