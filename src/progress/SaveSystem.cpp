/*
 * Turns a folder and a file name into a path below the data folder, then checks, writes, reads or
 * deletes what is there. The folder operations go through Join first, and an empty path from it
 * ends them with false before the disk is touched. The record format itself is left to
 * engine::SaveRecordFile and engine::LoadRecordFile. Built-in resources take a separate route that
 * does not use Join: text is loaded, parsed and handed to the caller's function.
 */
#include "progress/SaveSystem.h"

#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/RecordFile.h"
#include "engine/storage/Resources.h"

namespace PelmorGames {
namespace {

bool CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code instead.
    std::filesystem::create_directories(folder, error);
    if (error) engine::Log::Error("save system: cannot create " + folder.string() + ": " + error.message());
    return !error;
}

// Compares whole path parts: "/a..b/" passes, while "/slots/../x" is caught even though it would
// normalise to a place inside the root.
bool HasParentStep(const std::filesystem::path& path) {
    for (const auto& part : path)
        if (part == "..") return true;
    return false;
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

}  // namespace

std::filesystem::path SaveSystem::Join(std::string_view dir, std::string_view fileName) {
    const std::filesystem::path root = engine::DataFolder::Root();
    // With no root, the relative text alone would become the path, so "/slots/" would name a
    // folder at the top of the disk.
    if (root.empty()) return {};
    const std::string relative = std::string(dir) + std::string(fileName);
    const std::filesystem::path joined(root.string() + relative);
    // A NUL would cut the name short in system calls, and a backslash separates folders on some
    // platforms only.
    const bool unsafe = relative.find('\0') != std::string::npos || relative.find('\\') != std::string::npos ||
                        HasParentStep(std::filesystem::path(relative));
    // Plain concatenation: "Saves" after a root of "/data" would name "/dataSaves".
    const std::string rootText = WithoutTrailingSlash(root.lexically_normal().string());
    const std::string joinedText = WithoutTrailingSlash(joined.lexically_normal().string());
    // The root must be followed by a slash: for "/data", "/data/slots" passes and "/data2" fails.
    // A root of "/" already ends in one, so any longer path below it is accepted.
    const bool inside = joinedText == rootText ||
                        (joinedText.starts_with(rootText) && joinedText.size() > rootText.size() &&
                         (rootText.ends_with('/') || joinedText[rootText.size()] == '/'));
    if (unsafe || !inside) {
        engine::Log::Error("save system: \"" + relative + "\" does not name a place inside the data folder");
        return {};
    }
    return joinedText;
}

bool SaveSystem::GameDirectoryExists(std::string_view dir) {
    const std::filesystem::path folder = Join(dir);
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder, error);
}

bool SaveSystem::Save(std::string_view dir, std::string_view fileName, const nlohmann::ordered_json& data) {
    const std::filesystem::path folder = Join(dir);
    const std::filesystem::path file = Join(dir, fileName);
    // The two paths are equal when the file name adds nothing, as an empty one does; there is then
    // no file to write.
    if (folder.empty() || file.empty() || file == folder || !CreateFolder(folder)) return false;
    return engine::SaveRecordFile(file, data);
}

bool SaveSystem::Load(std::string_view dir, std::string_view fileName,
                      const std::function<bool(const nlohmann::json&)>& apply) {
    const std::filesystem::path folder = Join(dir);
    const std::filesystem::path file = Join(dir, fileName);
    if (folder.empty() || file.empty() || file == folder || !CreateFolder(folder)) return false;
    const engine::RecordLoad result = engine::LoadRecordFile(file, apply);
    // A restored record counts as success as well; any other result gives false.
    return result == engine::RecordLoad::Loaded || result == engine::RecordLoad::Restored;
}

bool SaveSystem::DeleteGameFolder(std::string_view dir) {
    const std::filesystem::path folder = Join(dir);
    if (folder.empty()) return false;
    // Join accepts the root itself, so it is ruled out here. Both sides are normalised and
    // stripped alike, which makes "/." match too.
    if (folder == WithoutTrailingSlash(engine::DataFolder::Root().lexically_normal().string())) {
        // An empty or "/" folder would be every save of the game.
        engine::Log::Error("save system: refusing to delete the whole data folder");
        return false;
    }
    std::error_code error;
    // A folder that does not exist gives false without a log entry.
    if (!std::filesystem::is_directory(folder, error)) return false;
    std::filesystem::remove_all(folder, error);
    if (error) engine::Log::Error("save system: cannot delete " + folder.string() + ": " + error.message());
    return !error;
}

std::optional<std::string> SaveSystem::LoadJSONFromResources(std::string_view path) {
    return engine::Resources::LoadText(path);
}

bool SaveSystem::LoadFromResources(std::string_view path, const std::function<bool(const nlohmann::json&)>& apply) {
    const std::optional<std::string> text = LoadJSONFromResources(path);
    if (!text) return false;
    const std::optional<nlohmann::json> parsed = engine::json::Parse(*text, path);
    if (!parsed) return false;
    // The JSON library throws on a mismatched type, for instance; such an exception becomes a
    // logged false instead of reaching the caller.
    try {
        return apply(*parsed);
    } catch (const std::exception& e) {
        engine::Log::Error("save system: reading " + std::string(path) + " failed: " + e.what());
        return false;
    }
}

}  // namespace PelmorGames
