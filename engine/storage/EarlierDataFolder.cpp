#include "engine/storage/EarlierDataFolder.h"

#include "engine/base/Log.h"

#include <system_error>

namespace engine::DataFolder {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error);
}

// Missing counts as empty; an unreadable folder does not.
bool IsEmptyOrMissing(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) return !error;
    const bool empty = fs::is_empty(folder, error);
    return !error && empty;
}

}  // namespace

fs::path EarlierFolderOf(const fs::path& current) {
    const fs::path folder = current.has_filename() ? current : current.parent_path();  // "…/app/" ends in a separator
    return folder.parent_path().parent_path() / kEarlierOrganisation / folder.filename();
}

fs::path TakeOverEarlierFolder(const fs::path& current, const fs::path& earlier) {
    if (!IsFolder(earlier) || IsEmptyOrMissing(earlier)) return current;
    if (!IsEmptyOrMissing(current)) {
        Log::Warning("storage: both " + current.string() + " and the earlier " + earlier.string() +
                     " hold saves; using the first and leaving the earlier one as it is");
        return current;
    }
    std::error_code error;
    fs::create_directories(current.parent_path(), error);
    // rename(2) replaces an empty folder, so the one just made for us is no obstacle.
    error.clear();
    fs::rename(earlier, current, error);
    if (error) {
        Log::Warning("storage: cannot move the saves from " + earlier.string() + " to " + current.string() + " (" +
                     error.message() + "); reading them where they are");
        return earlier;
    }
    fs::remove(earlier.parent_path(), error);  // only when nothing else is left in it
    Log::Info("storage: moved the saves from " + earlier.string() + " to " + current.string());
    return current;
}

}  // namespace engine::DataFolder
