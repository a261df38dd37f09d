/*
 * Turns the raw text of a table into a key-to-text map for one language. The text is cut into
 * lines, the header line gives the language's column, and each later line is split, cleaned and
 * stored. The helpers pass views into the caller's text, so that text must outlive them; only the
 * finished dictionary owns copies.
 */
#include "locale/LocalisationTable.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

namespace {

constexpr char kLineSeparator = '\n';
constexpr char kSurround = '"';
constexpr char kFieldSeparator = ',';

// Splits at every line feed; the last line may lack one.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The <= lets a start equal to the size yield a last empty line: "a\n" gives "a" and "", and
    // an empty text gives one empty line, so the parser can always take lines.front().
    while (start <= text.size()) {
        const std::size_t end = text.find(kLineSeparator, start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Blanks are trimmed only at the front; a space at the end of a field stays part of the text.
bool IsLeadingTrim(char c) { return c == ' ' || c == '\t' || c == kSurround; }
bool IsTrailingTrim(char c) { return c == '\r' || c == kSurround; }

}  // namespace

std::optional<std::size_t> FindLanguageColumn(std::string_view headerLine, LangCode language) {
    const std::string_view name = LangCodeName(language);
    // An empty name would be found in the very first field and select the key column as the text.
    if (name.empty()) return std::nullopt;
    std::size_t column = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = headerLine.find(kFieldSeparator, start);
        const std::string_view field = headerLine.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // With the header KEY,IT,EN, English passes over fields 0 and 1 and returns 2. This is a
        // substring match, so no earlier header field may contain a language's name.
        if (field.find(name) != std::string_view::npos) return column;
        if (end == std::string_view::npos) return std::nullopt;
        start = end + 1;
        ++column;
    }
}

std::vector<std::string_view> SplitTableLine(std::string_view line) {
    // A comma separates fields when an even number of quotes follows it, which is
    // the same as: the quotes before it have the parity of all quotes on the line.
    const auto totalQuotes = std::count(line.begin(), line.end(), kSurround);
    std::vector<std::string_view> fields;
    std::size_t fieldStart = 0;
    std::ptrdiff_t quotesSoFar = 0;
    // For k,"a,b",c there are 2 quotes in all. The first comma has 2 after it and splits, the
    // second has 1 and stays in the text, the third has 0 and splits, giving k, "a,b" and c.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kSurround) {
            ++quotesSoFar;
        } else if (line[i] == kFieldSeparator && (totalQuotes - quotesSoFar) % 2 == 0) {
            fields.push_back(line.substr(fieldStart, i - fieldStart));
            fieldStart = i + 1;
        }
    }
    fields.push_back(line.substr(fieldStart));
    return fields;
}

// A field read as "Level" with its quotes and a carriage return behind them comes out as Level;
// one made only of trimmed characters comes out empty.
std::string_view CleanTableField(std::string_view field) {
    while (!field.empty() && IsLeadingTrim(field.front())) field.remove_prefix(1);
    while (!field.empty() && IsTrailingTrim(field.back())) field.remove_suffix(1);
    return field;
}

LanguageDictionary ParseLocalisationTable(std::string_view tableText, LangCode language) {
    LanguageDictionary dictionary;
    const std::vector<std::string_view> lines = SplitLines(tableText);
    const std::optional<std::size_t> column = FindLanguageColumn(lines.front(), language);
    if (!column) {
        engine::Log::Warning("Localisation: the table header names no column for " +
                             std::string(LangCodeName(language)) + "; no texts loaded");
        return dictionary;
    }
    // Starts at 1 to pass over the header; the log messages add 1 so that line numbers count from
    // one, as in an editor.
    for (std::size_t lineNumber = 1; lineNumber < lines.size(); ++lineNumber) {
        const std::vector<std::string_view> fields = SplitTableLine(lines[lineNumber]);
        const std::string_view key = CleanTableField(fields.front());
        // Checked before the column count, so blank lines, such as the one after a final line
        // feed, are skipped without a warning.
        if (key.empty()) continue;
        if (*column >= fields.size()) {
            engine::Log::Warning("Localisation: line " + std::to_string(lineNumber + 1) + " (\"" +
                                 std::string(key) + "\") has no " + std::string(LangCodeName(language)) +
                                 " column; skipped");
            continue;
        }
        // try_emplace leaves an existing entry untouched, which is what makes the first line of a
        // key win.
        const auto [it, inserted] = dictionary.try_emplace(std::string(key), CleanTableField(fields[*column]));
        if (!inserted)
            engine::Log::Warning("Localisation: key \"" + std::string(key) + "\" repeated on line " +
                                 std::to_string(lineNumber + 1) + "; the first one is kept");
    }
    return dictionary;
}
