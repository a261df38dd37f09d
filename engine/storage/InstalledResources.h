#pragma once
// Where an installed game keeps its built-in resources: <prefix>/share/letterloom
// beside <prefix>/bin, found from the executable's own folder so the whole
// tree can be installed under any prefix (or DESTDIR) and still run.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::InstalledResources {

// From the executable's folder to the resources; cmake/Install.cmake puts them there.
inline constexpr std::string_view kFromExecutableFolder = "../share/letterloom";

// The resources beside `executableFolder`, when that folder is there.
std::optional<std::filesystem::path> FolderBeside(const std::filesystem::path& executableFolder);

// The resources beside the running executable; nullopt when it runs from a
// build folder (or its folder cannot be found). Looked up once.
std::optional<std::filesystem::path> OfThisExecutable();

}  // namespace engine::InstalledResources
