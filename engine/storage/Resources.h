#pragma once
// Built-in read-only resources, addressed by path without extension
// ("Levels/Production/EN/Level_001", "Localisation/game-texts").
//
// The root is, in order of precedence: the folder given to SetRoot (the
// --assets option), the environment variable LETTERLOOM_TEST_ASSETS (tests),
// share/letterloom beside the executable's folder (an installed game), the
// assets folder the build was configured with (a build folder). Resource
// paths come from data as well, so absolute paths and ".." components are refused (logged).

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Resources {

// Extensions a text resource may have, tried in this order before the bare path.
inline constexpr std::string_view kTextExtensions[] = {".json", ".txt", ".csv"};

void SetRoot(const std::filesystem::path& folder);
void ResetRoot();  // back to the environment / build default
std::filesystem::path Root();

// True for a relative path with no ".." component, no '\\' and no NUL.
bool IsSafePath(std::string_view path);

// The file of a resource: `path` plus the first of `extensions` that exists,
// else `path` itself when it is a file.
std::optional<std::filesystem::path> ResolveFile(std::string_view path, std::initializer_list<std::string_view> extensions);
// The file of a text resource (kTextExtensions).
std::optional<std::filesystem::path> ResolvePath(std::string_view path);
bool Exists(std::string_view path);

// The text of a resource; nullopt (logged) when it is missing or unreadable.
std::optional<std::string> LoadText(std::string_view path);

// The resources directly in `folder`: file names without their extension,
// each once, sorted by byte order; hidden files are left out. Empty (logged)
// when the folder is missing.
std::vector<std::string> List(std::string_view folder);
// The sub-folders directly in `folder`, sorted by byte order.
std::vector<std::string> ListFolders(std::string_view folder);

}  // namespace engine::Resources
