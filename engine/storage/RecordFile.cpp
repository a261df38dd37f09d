#include "engine/storage/RecordFile.h"

#include "engine/base/Log.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Json.h"

#include <system_error>

namespace engine {

RecordLoad LoadRecordFile(const std::filesystem::path& path, const std::function<bool(const nlohmann::json&)>& apply) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return RecordLoad::Missing;

    std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
        // A file that vanished between the check and the read is simply missing.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return RecordLoad::Missing;
        KeepAside(path);
        return RecordLoad::KeptAside;
    }
    std::optional<nlohmann::json> parsed = json::Parse(*text, path.filename().string());
    bool applied = false;
    if (parsed) {
        try {
            applied = apply(*parsed);
        } catch (const std::exception& e) {
            Log::Error("storage: reading " + path.string() + " failed: " + e.what());
        }
        if (!applied) Log::Warning("storage: " + path.string() + " does not hold a usable record");
    }
    if (applied) return RecordLoad::Loaded;
    KeepAside(path);
    return RecordLoad::KeptAside;
}

bool SaveRecordFile(const std::filesystem::path& path, const nlohmann::ordered_json& record) {
    return WriteTextFileAtomic(path, json::Write(record));
}

bool KeepAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = CorruptPath(path);
    std::error_code error;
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

}  // namespace engine
