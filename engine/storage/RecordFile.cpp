#include "engine/storage/RecordFile.h"

#include "engine/base/Log.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Json.h"
#include "engine/storage/SaveQueue.h"

#include <optional>
#include <string>
#include <system_error>

namespace engine {
namespace {

// The file, then its backup. A failed backup leaves the older one, which is
// still a good copy, only not the latest.
bool WriteWithBackup(const std::filesystem::path& path, const std::string& text) {
    if (!WriteTextFileAtomic(path, text)) return false;
    if (!WriteTextFileAtomic(BackupPath(path), text))
        Log::Warning("storage: the backup of " + path.string() + " was not updated; the older one stays");
    return true;
}

SaveQueue& Writer() {
    static SaveQueue writer(WriteWithBackup);
    return writer;
}

bool Present(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

enum class Read { Missing, Unusable, Applied };

// Reads one file over the record; `text` receives what was read.
Read ReadOver(const std::filesystem::path& path, const RecordReader& apply, std::string& text, bool logRejection) {
    if (!Present(path)) return Read::Missing;
    std::optional<std::string> read = ReadTextFile(path);
    if (!read) {
        // A file that vanished between the check and the read is simply missing.
        return Present(path) ? Read::Unusable : Read::Missing;
    }
    text = std::move(*read);
    std::optional<nlohmann::json> parsed = json::Parse(text, path.filename().string());
    if (!parsed) return Read::Unusable;
    bool applied = false;
    try {
        applied = apply(*parsed);
    } catch (const std::exception& e) {
        Log::Error("storage: reading " + path.string() + " failed: " + e.what());
    }
    if (!applied && logRejection) Log::Warning("storage: " + path.string() + " does not hold a usable record");
    return applied ? Read::Applied : Read::Unusable;
}

}  // namespace

RecordLoad LoadRecordFile(const std::filesystem::path& path, const RecordReader& apply) {
    WaitForRecordWrites();
    std::string text;
    const Read main = ReadOver(path, apply, text, true);
    if (main == Read::Applied) return RecordLoad::Loaded;

    std::string backup;
    const bool restored = ReadOver(BackupPath(path), apply, backup, true) == Read::Applied;
    if (main == Read::Missing) {
        if (!restored) return RecordLoad::Missing;
        // Only a restore cut short leaves the backup without its file.
        Log::Warning("storage: " + path.string() + " is missing; read from its backup");
    } else {
        KeepAside(path);
        if (!restored) return RecordLoad::KeptAside;
        Log::Warning("storage: " + path.string() + " is damaged; read from its backup");
    }
    // A crash before this write leaves the file missing, and the next load restores it again.
    if (!WriteTextFileAtomic(path, backup)) Log::Error("storage: cannot write " + path.string() + " back from its backup");
    return RecordLoad::Restored;
}

bool ReadBackupOver(const std::filesystem::path& path, const RecordReader& apply) {
    WaitForRecordWrites();
    std::string text;
    return ReadOver(BackupPath(path), apply, text, true) == Read::Applied;
}

bool SaveRecordFile(const std::filesystem::path& path, const nlohmann::ordered_json& record) {
    // Through the queue, so it cannot be overtaken by an older save still waiting.
    return Writer().WriteAndWait(path, json::Write(record));
}

void SaveRecordFileInBackground(const std::filesystem::path& path, const nlohmann::ordered_json& record) {
    Writer().Submit(path, json::Write(record));
}

void WaitForRecordWrites() { Writer().Flush(); }

void FinishRecordWrites() { Writer().Stop(); }

bool KeepAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = CorruptPath(path);
    std::error_code error;
    // An older damaged file goes; a folder there would block the rename.
    if (Present(aside)) std::filesystem::remove_all(aside, error);
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Error("storage: cannot keep " + path.string() + " aside: " + error.message());
        return false;
    }
    Log::Warning("storage: kept the damaged file aside as " + aside.string());
    return true;
}

std::filesystem::path CorruptPath(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    return aside;
}

std::filesystem::path BackupPath(const std::filesystem::path& path) {
    std::filesystem::path backup = path;
    backup += ".bak";
    return backup;
}

}  // namespace engine
