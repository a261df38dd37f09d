#pragma once
// Save files holding one JSON record each.
//
// Every successful write also leaves the same text in "<name>.bak", the last
// good copy. A file that is there but cannot be used is never fatal and never
// silently lost: it is logged and kept aside as "<name>.corrupt" (replacing
// an older one) for inspection. The record is then read from the backup when
// that is usable, and the file is written again from it; otherwise the record
// keeps the values it holds and the next save writes a fresh file.
//
// Writes go through one background thread (SaveQueue) so that every save,
// waited for or not, lands in the order it was made; a read first waits for
// the writes still under way, so it never sees an older file than the record
// last saved.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>

namespace engine {

enum class RecordLoad {
    Loaded,    // the file was read and applied
    Missing,   // no file (and no usable backup): nothing changed
    KeptAside, // unreadable, not JSON or rejected by `apply`, no usable backup: moved to .corrupt, nothing changed
    Restored   // the file was damaged (then moved to .corrupt) or missing; the backup was applied and written back
};

using RecordReader = std::function<bool(const nlohmann::json&)>;

// Reads `path` and hands the parsed JSON to `apply`, which reads it over the
// record. `apply` returns false to reject content of the wrong shape; it must
// then leave the record untouched. An exception from `apply` counts as a
// rejection. `apply` may be called a second time, with the backup, when the
// file itself was rejected.
RecordLoad LoadRecordFile(const std::filesystem::path& path, const RecordReader& apply);

// Reads the backup of `path` over the record, touching no file. True when it
// was there and applied.
bool ReadBackupOver(const std::filesystem::path& path, const RecordReader& apply);

// Writes the record's compact text atomically, then its backup, and returns
// once both are on disk. False (logged) when the file could not be written;
// the old file is then still in place.
bool SaveRecordFile(const std::filesystem::path& path, const nlohmann::ordered_json& record);

// The same write, off the calling thread: the text is made now, the file is
// written soon after. For saves that must not hold up a frame.
void SaveRecordFileInBackground(const std::filesystem::path& path, const nlohmann::ordered_json& record);

// Blocks until every record write handed over so far is on disk.
void WaitForRecordWrites();

// Writes what is pending and ends the writing thread; later saves are
// written at once. For the end of the process.
void FinishRecordWrites();

// Moves a damaged file (or folder) to "<path>.corrupt". False (logged) when it cannot.
bool KeepAside(const std::filesystem::path& path);

// "<path>.corrupt".
std::filesystem::path CorruptPath(const std::filesystem::path& path);

// "<path>.bak".
std::filesystem::path BackupPath(const std::filesystem::path& path);

}  // namespace engine
