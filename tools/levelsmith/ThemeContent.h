#pragma once
// The word lists levelsmith builds from: one theme file per theme
// ("title: <Title>" then one upper-case word a line) and one blocklist of
// words the filler letters must never spell.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace levelsmith {

struct Theme {
    std::string key;    // file name without extension, e.g. "fruit"
    std::string title;  // becomes the level's levelArgument
    std::vector<std::u16string> words;
};

struct Blocklist {
    std::unordered_set<std::u16string> words;
    std::vector<std::size_t> lengths;  // distinct word lengths, ascending
    bool Contains(std::u16string_view run) const { return words.contains(std::u16string(run)); }
};

// Every "*.txt" of the folder, sorted by key. Words are trimmed and
// upper-cased; lines that are empty or hold anything but letters are skipped
// with a warning. A file without a title line is skipped. nullopt (logged)
// when the folder is missing or holds no theme.
std::optional<std::vector<Theme>> ReadThemes(const std::filesystem::path& folder);
Theme ParseTheme(std::string key, std::string_view text);

// One word a line; empty lines and lines starting with '#' are ignored.
// nullopt (logged) when the file cannot be read.
std::optional<Blocklist> ReadBlocklist(const std::filesystem::path& file);
Blocklist ParseBlocklist(std::string_view text);

}  // namespace levelsmith
