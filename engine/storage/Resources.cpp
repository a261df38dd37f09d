/*
 * Turns resource paths into files under one root folder and reads or lists them. Lookups and
 * listings both pass through Locate, which refuses unsafe paths and then joins the rest to Root().
 * The chosen root is shared state behind g_mutex; Root() takes that lock itself, so code already
 * holding it must not call Root() or anything that leads to Locate.
 */
#include "engine/storage/Resources.h"

#include "engine/base/Log.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/InstalledResources.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <ranges>
#include <span>
#include <system_error>

namespace engine::Resources {
namespace {

std::mutex g_mutex;
std::filesystem::path g_root;  // empty: environment or build default

// Runs under g_mutex when called from Root(). The environment is read on each call, while the
// installed folder is looked up once; an empty variable counts as unset.
std::filesystem::path DefaultRoot() {
    if (const char* test = std::getenv("LETTERLOOM_TEST_ASSETS"); test && *test) return test;
    if (auto installed = InstalledResources::OfThisExecutable()) return *installed;
    return LETTERLOOM_ASSETS_DIR;
}

// Cuts the path at its first NUL so the log line stays readable; without one, find gives npos and
// the whole path is kept.
std::string Printable(std::string_view path) { return std::string(path.substr(0, path.find('\0'))); }

// The file system path of a resource path, or nullopt (logged) when unsafe.
std::optional<std::filesystem::path> Locate(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Error("resources: refusing unsafe resource path \"" + Printable(path) + "\"");
        return std::nullopt;
    }
    std::filesystem::path located = Root();
    for (auto part : path | std::views::split('/')) {
        std::string_view name(part.begin(), part.end());
        // Empty and "." parts add nothing, so "Levels//./EN" becomes Levels/EN under the root, and
        // an empty path gives the root itself.
        if (!name.empty() && name != ".") located /= std::filesystem::path(std::string(name));
    }
    return located;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::filesystem::path> Resolve(std::string_view path, std::span<const std::string_view> extensions) {
    std::optional<std::filesystem::path> base = Locate(path);
    if (!base) return std::nullopt;
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = *base;
        // Appending keeps dots already in the name: "Level.v2" becomes "Level.v2.json", where
        // replacing the extension would lose ".v2".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    // Lets a caller pass a full file name: "a.txt" is found here once "a.txt.json" and its like
    // have been tried.
    if (IsFile(*base)) return base;
    return std::nullopt;
}

// Lists one folder without descending. `keep` gives the name to report for an entry, or nullopt to
// leave it out.
template <class Keep>
std::vector<std::string> ListEntries(std::string_view folder, Keep keep) {
    std::vector<std::string> names;
    std::optional<std::filesystem::path> located = Locate(folder);
    if (!located) return names;
    std::error_code error;
    std::filesystem::directory_iterator it(*located, error);
    if (error) {
        Log::Warning("resources: cannot list \"" + std::string(folder) + "\": " + error.message());
        return names;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) break;
        if (it->path().filename().string().starts_with('.')) continue;
        if (std::optional<std::string> name = keep(*it)) names.push_back(std::move(*name));
    }
    // Sorting must come first, because unique drops only neighbouring duplicates; "a.json" and
    // "a.txt" both arrive from List as "a".
    std::ranges::sort(names);
    auto [first, last] = std::ranges::unique(names);
    names.erase(first, last);
    return names;
}

}  // namespace

void SetRoot(const std::filesystem::path& folder) {
    std::lock_guard lock(g_mutex);
    g_root = folder;
}

void ResetRoot() {
    std::lock_guard lock(g_mutex);
    g_root.clear();
}

std::filesystem::path Root() {
    std::lock_guard lock(g_mutex);
    return g_root.empty() ? DefaultRoot() : g_root;
}

bool IsSafePath(std::string_view path) {
    if (path.starts_with('/')) return false;
    // The length is given explicitly because the literal would otherwise end at its NUL and only
    // the backslash would be searched for.
    if (path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    // Whole components are compared, so "a/../b" is refused but "a..b" is allowed.
    for (auto part : path | std::views::split('/'))
        if (std::string_view(part.begin(), part.end()) == "..") return false;
    return true;
}

std::optional<std::filesystem::path> ResolveFile(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions) {
    return Resolve(path, std::span(extensions.begin(), extensions.size()));
}

std::optional<std::filesystem::path> ResolvePath(std::string_view path) { return Resolve(path, kTextExtensions); }

bool Exists(std::string_view path) { return ResolvePath(path).has_value(); }

std::optional<std::string> LoadText(std::string_view path) {
    std::optional<std::filesystem::path> file = ResolvePath(path);
    if (!file) {
        // An unsafe path was already logged by Locate, so only a missing one is reported here.
        if (IsSafePath(path)) Log::Warning("resources: no resource \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    return ReadTextFile(*file);
}

std::vector<std::string> List(std::string_view folder) {
    return ListEntries(folder, [](const std::filesystem::directory_entry& entry) -> std::optional<std::string> {
        std::error_code error;
        if (!entry.is_regular_file(error)) return std::nullopt;
        // stem() removes just the last extension: "a.b.json" is listed as "a.b".
        return entry.path().stem().string();
    });
}

std::vector<std::string> ListFolders(std::string_view folder) {
    return ListEntries(folder, [](const std::filesystem::directory_entry& entry) -> std::optional<std::string> {
        std::error_code error;
        if (!entry.is_directory(error)) return std::nullopt;
        return entry.path().filename().string();
    });
}

}  // namespace engine::Resources
