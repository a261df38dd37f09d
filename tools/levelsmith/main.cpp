// levelsmith: builds the classic and tutorial level resources from the theme
// word lists. The same seed and lists always give byte-identical files.
//
//   levelsmith --content <content dir> --out <assets dir> --seed <n> [--count <n>] [--languages en,it]
//   levelsmith --categories <packs dir> --content <content dir> --out <assets dir> --seed <n>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CategoryPacks.h"
#include "CurveChart.h"
#include "LevelSmith.h"
#include "ThemeContent.h"
#include "engine/base/Log.h"
#include "puzzle/LetterText.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path content;
    fs::path out;
    std::uint64_t seed = 0;
    // Zero is a valid seed, so the seed's value alone cannot show whether the flag was passed.
    bool seedGiven = false;
    // Same number as LevelSmith::kOpeningLevels, so a run without --count builds the opening
    // levels and no later ones.
    std::int32_t count = 120;
    std::vector<std::string> languages{"en", "it"};
    fs::path curve;  // an SVG of the difficulty per level, when given
    fs::path categories;  // when given, only the themed category packs are built
};

// Under content/themes/<lang>: the themes that join after the opening levels.
constexpr std::string_view kLaterThemes = "later";

// The tutorial's first word per language, and the theme its level comes from.
struct Tutorial {
    std::string_view language;
    std::u16string_view word;
    std::string_view theme;
};
constexpr Tutorial kTutorials[] = {{"en", u"PEAR", "fruit"}, {"it", u"MELA", "fruit"}};

void Usage() {
    std::cerr << "usage: levelsmith --content <dir> --out <assets dir> --seed <n> [--count <n>] [--languages en,it] [--curve <svg>]\n"
                 "       levelsmith --categories <packs dir> --content <dir> --out <assets dir> --seed <n>\n";
}

// Splits at commas and drops empty items: "en,,it" gives en and it, and "," gives an empty list,
// which Parse turns down. Spaces are kept as part of an item.
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> items;
    while (!text.empty()) {
        const auto comma = text.find(',');
        if (comma != 0) items.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return items;
}

// Reads the arguments as flag and value pairs. Returns nullopt on bad input, and main then prints
// the usage text. A flag given twice keeps its last value.
std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Tested before the flag is recognised, so an unknown flag in last place is also reported
        // as lacking a value.
        if (i + 1 >= argc) {
            std::cerr << "levelsmith: " << flag << " needs a value\n";
            return std::nullopt;
        }
        // Takes the next argument whatever it looks like. With "--out --seed 5" the output folder
        // becomes "--seed", and "5" is then read as a flag without a value.
        const std::string value = argv[++i];
        // Only stoull and stoi are expected to throw here, on text that does not start with a
        // number or on a number out of range; both cases end in the one message below.
        try {
            if (flag == "--content") options.content = value;
            else if (flag == "--out") options.out = value;
            else if (flag == "--seed") { options.seed = std::stoull(value); options.seedGiven = true; }
            else if (flag == "--count") options.count = std::stoi(value);
            else if (flag == "--languages") options.languages = SplitList(value);
            else if (flag == "--curve") options.curve = value;
            else if (flag == "--categories") options.categories = value;
            else {
                std::cerr << "levelsmith: unknown option " << flag << "\n";
                return std::nullopt;
            }
        } catch (const std::exception&) {
            std::cerr << "levelsmith: " << flag << " expects a number, got \"" << value << "\"\n";
            return std::nullopt;
        }
    }
    // Content, output and seed are required in both modes, the category one included. This path
    // prints no message of its own.
    if (options.content.empty() || options.out.empty() || !options.seedGiven || options.count < 1 ||
        options.languages.empty())
        return std::nullopt;
    return options;
}

// Upper-case form of the language for output folders and chart labels ("en" gives "EN"); the input
// paths use the language as typed.
std::string Folder(std::string_view language) { return LetterText::ToUpper(language); }

bool WriteLevel(const fs::path& file, const Level& level) {
    std::error_code error;
    // The error is not checked here: without the folder the stream fails to open, and the test
    // after close reports it.
    fs::create_directories(file.parent_path(), error);
    // Binary mode keeps the line ending a single '\n' on every platform, which byte-identical
    // output depends on.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << level.ToJsonText() << '\n';
    // Closing flushes the buffer, so a write that fails only then, such as on a full disk, still
    // shows up in the stream state tested next.
    out.close();
    if (!out) {
        engine::Log::Error("levelsmith: cannot write " + file.string());
        return false;
    }
    return true;
}

// Level files of an earlier run with a larger count would outlive this one.
void RemoveOldLevels(const fs::path& folder) {
    std::error_code error;
    // On a first run the folder does not exist yet and there is nothing to remove.
    if (!fs::is_directory(folder, error)) return;
    // Paths are collected first and removed afterwards, so the folder does not change while it is
    // being iterated.
    std::vector<fs::path> old;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("Level_") && entry.path().extension() == ".json") old.push_back(entry.path());
    }
    for (const fs::path& file : old) fs::remove(file, error);
}

bool BuildLanguage(const Options& options, const std::string& language, levelsmith::CurveChart& chart) {
    const fs::path folder = options.content / "themes" / language;
    std::optional<std::vector<levelsmith::Theme>> themes = levelsmith::ReadThemes(folder);
    // Both inputs are read before either is checked, so one run logs the problems of both.
    std::optional<levelsmith::Blocklist> blocklist =
        levelsmith::ReadBlocklist(options.content / "blocklist" / (language + ".txt"));
    if (!themes || !blocklist) return false;
    // Themes that join after the opening levels; none is fine.
    std::vector<levelsmith::Theme> later;
    std::error_code error;
    // A missing folder means no later themes, but one that exists without holding any theme fails
    // the language, because ReadThemes then returns nullopt.
    if (fs::is_directory(folder / kLaterThemes, error)) {
        std::optional<std::vector<levelsmith::Theme>> read = levelsmith::ReadThemes(folder / kLaterThemes);
        if (!read) return false;
        later = std::move(*read);
    }
    // Must be counted before the next statement moves both lists into the smith.
    const std::size_t themeCount = themes->size() + later.size();
    levelsmith::LevelSmith smith(language, std::move(*themes), std::move(later), std::move(*blocklist), options.seed);

    std::optional<std::vector<levelsmith::BuiltLevel>> levels = smith.BuildClassicLevels(options.count);
    if (!levels) return false;
    const fs::path production = options.out / "Levels" / "Production" / Folder(language);
    // Runs only once the whole set is built, so a failed build leaves the previous levels in
    // place.
    RemoveOldLevels(production);
    int attempts = 0;
    std::vector<std::string> used;
    std::vector<std::int64_t> difficulties;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const levelsmith::BuiltLevel& built = (*levels)[i];
        // File numbers start at 1: index 0 becomes Level_1.json.
        if (!WriteLevel(production / ("Level_" + std::to_string(i + 1) + ".json"), built.level)) return false;
        attempts += built.attempts;
        difficulties.push_back(built.difficulty);
        // Keeps each theme key once, so the summary counts distinct themes rather than levels.
        if (std::ranges::find(used, built.themeKey) == used.end()) used.push_back(built.themeKey);
    }

    for (const Tutorial& tutorial : kTutorials) {
        // An exact match on the language as typed; one without an entry in the table gets no
        // tutorial and still succeeds.
        if (tutorial.language != language) continue;
        std::optional<levelsmith::BuiltLevel> built = smith.BuildTutorial(tutorial.word, tutorial.theme);
        if (!built) return false;
        if (!WriteLevel(options.out / "Levels" / "Tutorial" / Folder(language) / "Tutorial.json", built->level))
            return false;
    }
    // The step is measured from two levels: 121, the first after the 120 opening ones, and 11, the
    // first with ten levels before it.
    std::cout << "levelsmith: " << language << ": " << levels->size() << " levels from " << used.size() << " of "
              << themeCount << " themes, " << attempts << " tables built, largest step "
              << levelsmith::LargestStepOverRecent(difficulties, levelsmith::LevelSmith::kOpeningLevels + 1) << " after level "
              << levelsmith::LevelSmith::kOpeningLevels << ", " << levelsmith::LargestStepOverRecent(difficulties, 11)
              << " overall\n";
    // Comes after the summary because it moves the difficulties away.
    chart.Add(Folder(language), std::move(difficulties));
    return true;
}

}  // namespace

// Exit codes: 0 for success, 1 when building or writing fails, 2 for bad arguments.
int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        Usage();
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // Category mode replaces the normal run: count, languages and curve are ignored, and the
    // blocklist is the Italian one.
    if (!options->categories.empty())
        return levelsmith::BuildCategoryPacks(options->categories, options->content / "blocklist" / "it.txt", options->out,
                                              options->seed)
                   ? 0
                   : 1;
    levelsmith::CurveChart chart;
    // Stops at the first language that fails. Files of the languages before it stay on disk, but
    // the chart, written once after all of them, is not produced.
    for (const std::string& language : options->languages)
        if (!BuildLanguage(*options, language, chart)) return 1;
    if (!options->curve.empty() && !chart.Write(options->curve)) return 1;
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "levelsmith: done in " << elapsed << " s\n";
    return 0;
}
