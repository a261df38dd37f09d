/*
 * Chooses one root folder for the process and builds file paths inside it. The choice is made
 * lazily: the first Root or Path call after start or Reset settles on the platform default, unless
 * Set has already given a folder. One mutex guards that shared choice.
 */
#include "engine/storage/DataFolder.h"

#include "engine/base/Log.h"
#include "engine/storage/EarlierDataFolder.h"

#include <SDL.h>

#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

namespace engine::DataFolder {
namespace {

std::mutex g_mutex;
// An empty path means the default was tried and could not be created; it is not tried again until
// Set or Reset.
std::optional<std::filesystem::path> g_root;  // nullopt: not chosen yet

bool CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder's existence decides, not the create call's result, which is also false for a
    // folder that was already there.
    if (std::filesystem::is_directory(folder)) return true;
    Log::Error("storage: cannot create the data folder " + folder.string() + ": " +
               (error ? error.message() : std::string("not a folder")));
    return false;
}

std::filesystem::path PlatformDefault() {
    // Works without SDL_Init; creates the folder itself.
    std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath(kOrganisation, kApplication), &SDL_free);
    if (pref) {
        std::filesystem::path folder(pref.get());
        // A trailing separator leaves the file name empty, so "x/app/" becomes "x/app".
        if (!folder.has_filename()) folder = folder.parent_path();  // SDL ends it with a separator
        return TakeOverEarlierFolder(folder, EarlierFolderOf(folder));
    }
    Log::Error(std::string("storage: no per-user data folder (") + SDL_GetError() +
               "); using Letterloom-data in the working folder");
    return std::filesystem::current_path() / "Letterloom-data";
}

// The caller must hold g_mutex, and may use the reference only while holding it.
const std::filesystem::path& RootLocked() {
    if (!g_root) {
        std::filesystem::path folder = PlatformDefault();
        g_root = CreateFolder(folder) ? folder : std::filesystem::path();
    }
    return *g_root;
}

}  // namespace

bool Set(const std::filesystem::path& folder) {
    if (folder.empty()) {
        Log::Error("storage: the data folder cannot be an empty path");
        return false;
    }
    // Runs before g_root is touched, so a failure leaves the current choice standing.
    if (!CreateFolder(folder)) return false;
    std::error_code error;
    // An absolute path keeps pointing at the same folder if the working folder changes later.
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    std::lock_guard lock(g_mutex);
    g_root = error ? folder : absolute;
    return true;
}

void Reset() {
    std::lock_guard lock(g_mutex);
    g_root.reset();
}

std::filesystem::path Root() {
    std::lock_guard lock(g_mutex);
    // Returned as a copy, since another thread may change g_root once the lock is gone.
    return RootLocked();
}

std::filesystem::path Path(std::string_view fileName) {
    if (!IsSafeFileName(fileName)) {
        // Cut at a NUL so the log line stays readable.
        std::string shown(fileName.substr(0, fileName.find('\0')));
        Log::Error("storage: refusing unsafe data file name \"" + shown + "\"");
        return {};
    }
    std::lock_guard lock(g_mutex);
    // Calling Root here would lock the non-recursive mutex a second time.
    const std::filesystem::path& root = RootLocked();
    if (root.empty()) return {};
    return root / std::filesystem::path(std::string(fileName));
}

bool IsSafeFileName(std::string_view fileName) {
    if (fileName.empty() || fileName.size() > 255) return false;
    if (fileName == "." || fileName == "..") return false;
    // The explicit length 3 keeps the NUL in the search set; without it the literal would end
    // before it.
    return fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace engine::DataFolder
