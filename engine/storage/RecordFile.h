#pragma once
// Save files holding one JSON record each.
//
// A file that is there but cannot be used is never fatal and never silently
// lost: it is logged and kept aside as "<name>.corrupt" (replacing an older
// one) for inspection, and the record keeps the values it holds. The next
// save then writes a fresh file.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>

namespace engine {

enum class RecordLoad {
    Loaded,    // the file was read and applied
    Missing,   // no file: nothing changed
    KeptAside  // unreadable, not JSON or rejected by `apply`: moved to .corrupt, nothing changed
};

// Reads `path` and hands the parsed JSON to `apply`, which reads it over the
// record. `apply` returns false to reject content of the wrong shape; it must
// then leave the record untouched. An exception from `apply` counts as a
// rejection.
RecordLoad LoadRecordFile(const std::filesystem::path& path, const std::function<bool(const nlohmann::json&)>& apply);

// Writes the record's compact text atomically. False (logged) on failure; the
// old file is then still in place.
bool SaveRecordFile(const std::filesystem::path& path, const nlohmann::ordered_json& record);

// Moves a damaged file to "<path>.corrupt". False (logged) when it cannot.
bool KeepAside(const std::filesystem::path& path);

// "<path>.corrupt".
std::filesystem::path CorruptPath(const std::filesystem::path& path);

}  // namespace engine
