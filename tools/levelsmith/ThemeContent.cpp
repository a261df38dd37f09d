/*
 * Turns the theme files and the blocklist into the word lists the level builder works from.
 * Reading and parsing are kept apart: the Read functions deal with folders, files and logging,
 * then hand plain text to the Parse functions. Both parsers go through the same line walker and
 * the same upper-casing, so theme words and blocked words can be compared letter for letter. One
 * unusable theme file is left out and the rest go on, while an unlistable folder or an empty
 * result gives nullopt.
 */
#include "ThemeContent.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/storage/FileIO.h"
#include "puzzle/LetterText.h"

namespace levelsmith {
namespace {

// The result is a view into the caller's text, so it must not outlive it. Stripping '\r' as well
// lets files with Windows line ends parse the same way.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Blank lines in the middle reach `fn` as empty views, but a final newline adds none: "A\nB\n"
// gives "A" and "B", then the text is empty and the loop ends.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        fn(Trim(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// Upper-cased letters, or nothing when the word holds a space, digit or sign.
std::optional<std::u16string> WordLetters(std::string_view line) {
    std::u16string letters = LetterText::ToUtf16(LetterText::ToUpper(line));
    // Lower-case a to z would fail this test, so the upper-casing above has to come first. From
    // 0xC0 up the accented capitals pass; the multiplication sign (0xD7), the division sign (0xF7)
    // and the replacement character for undecodable text (0xFFFD) do not.
    const bool lettersOnly = std::ranges::all_of(letters, [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFD);
    });
    if (letters.empty() || !lettersOnly) return std::nullopt;
    return letters;
}

}  // namespace

Theme ParseTheme(std::string key, std::string_view text) {
    Theme theme;
    theme.key = std::move(key);
    bool first = true;
    std::set<std::u16string> seen;
    ForEachLine(text, [&](std::string_view line) {
        // Only the very first line can be the title. If it is blank or a word, the flag is used
        // up, and a later "title:" line fails the letter test because of its colon.
        if (first) {
            first = false;
            constexpr std::string_view kTitle = "title:";
            if (line.starts_with(kTitle)) {
                theme.title = std::string(Trim(line.substr(kTitle.size())));
                return;
            }
        }
        if (line.empty()) return;
        std::optional<std::u16string> word = WordLetters(line);
        if (!word) {
            engine::Log::Warning("levelsmith: theme " + theme.key + ": \"" + std::string(line) + "\" is not a word; skipped");
            return;
        }
        // The set keeps its own copy, so moving the word afterwards is fine. The vector holds file
        // order, and a repeat such as "pear" after "PEAR" is dropped silently.
        if (seen.insert(*word).second) theme.words.push_back(std::move(*word));
    });
    return theme;
}

std::optional<std::vector<Theme>> ReadThemes(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // A folder that cannot be opened sets `error` and gives an empty loop instead of throwing.
    // Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (error) {
        engine::Log::Error("levelsmith: cannot list themes in " + folder.string() + ": " + error.message());
        return std::nullopt;
    }
    // Directory order is unspecified; without the sort the same seed could build different levels
    // on another machine.
    std::ranges::sort(files);
    std::vector<Theme> themes;
    for (const auto& file : files) {
        std::optional<std::string> text = engine::ReadTextFile(file);
        if (!text) {
            engine::Log::Error("levelsmith: cannot read " + file.string());
            continue;
        }
        Theme theme = ParseTheme(file.stem().string(), *text);
        if (theme.title.empty()) {
            engine::Log::Warning("levelsmith: " + file.string() + " has no \"title:\" line; skipped");
            continue;
        }
        themes.push_back(std::move(theme));
    }
    if (themes.empty()) {
        engine::Log::Error("levelsmith: no theme in " + folder.string());
        return std::nullopt;
    }
    return themes;
}

Blocklist ParseBlocklist(std::string_view text) {
    Blocklist list;
    // The set removes repeats and sorts: words of 5, 3 and 5 letters give the lengths 3, 5.
    std::set<std::size_t> lengths;
    ForEachLine(text, [&](std::string_view line) {
        if (line.empty() || line.starts_with('#')) return;
        std::u16string word = LetterText::ToUtf16(LetterText::ToUpper(line));
        lengths.insert(word.size());
        list.words.insert(std::move(word));
    });
    list.lengths.assign(lengths.begin(), lengths.end());
    return list;
}

std::optional<Blocklist> ReadBlocklist(const std::filesystem::path& file) {
    std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("levelsmith: cannot read the blocklist " + file.string());
        return std::nullopt;
    }
    return ParseBlocklist(*text);
}

}  // namespace levelsmith
