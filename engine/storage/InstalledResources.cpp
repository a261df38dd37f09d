/*
 * Works out the resource folder from a given executable folder and checks that it exists, then
 * keeps the answer for the running program for as long as the process lives.
 */
#include "engine/storage/InstalledResources.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <system_error>

namespace engine::InstalledResources {

std::optional<std::filesystem::path> FolderBeside(const std::filesystem::path& executableFolder) {
    if (executableFolder.empty()) return std::nullopt;
    // The path is normalised as text, without following links: "/opt/game/bin/" gives
    // "/opt/game/share/letterloom".
    const std::filesystem::path folder = (executableFolder / kFromExecutableFolder).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    return folder;
}

std::optional<std::filesystem::path> OfThisExecutable() {
    // A nullopt result is kept too, so later calls never look again.
    static const std::optional<std::filesystem::path> found = [] {
        // Needs no SDL_Init; reads /proc/self/exe on Linux.
        std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
        if (!base) return std::optional<std::filesystem::path>();
        auto folder = FolderBeside(std::filesystem::path(base.get()));
        if (folder) Log::Debug("resources: the installed resources in " + folder->string());
        return folder;
    }();
    return found;
}

}  // namespace engine::InstalledResources
