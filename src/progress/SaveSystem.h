#pragma once
// A general-purpose save helper of the shared kit: records as JSON files in
// folders under the data folder. The game's own saves go through
// GameDataUtility instead.
//
// `dir` and `fileName` are appended to the data folder's path as they stand,
// so they carry their own separators ("/slots/", "slot1.json"). A folder that
// would lead outside the data folder, or be the data folder itself, is
// refused (logged) rather than created, written or deleted.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace PelmorGames {

class SaveSystem {
public:
    SaveSystem() = delete;

    static bool GameDirectoryExists(std::string_view dir);
    // Creates the folder if missing and writes `data` to it atomically.
    static bool Save(std::string_view dir, std::string_view fileName, const nlohmann::ordered_json& data);
    // Creates the folder if missing and, when the file exists, hands its JSON
    // to `apply` (see engine::LoadRecordFile). True when it was applied.
    static bool Load(std::string_view dir, std::string_view fileName,
                     const std::function<bool(const nlohmann::json&)>& apply);
    // Deletes the folder with everything in it, if it exists.
    static bool DeleteGameFolder(std::string_view dir);

    // The text of a built-in resource; nullopt (logged) when missing.
    static std::optional<std::string> LoadJSONFromResources(std::string_view path);
    // Parses that text and hands it to `apply`; false (logged) on any failure.
    static bool LoadFromResources(std::string_view path, const std::function<bool(const nlohmann::json&)>& apply);

private:
    // The data folder's path followed by `dir` (and `fileName`), or empty when unsafe.
    static std::filesystem::path Join(std::string_view dir, std::string_view fileName = {});
};

}  // namespace PelmorGames
