// Checks the game's word content: the theme lists behind the classic levels, the arcade
// dictionaries and the blocklists of words that filler letters must never spell.
// Every word has to be a real word of its language (the Debian word lists decide) and
// fit the tables the level tool and the arcade generator build.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMinThemes = 45;
constexpr std::size_t kMinWordsPerTheme = 24;
constexpr std::size_t kMinShortWordsPerTheme = 8;   // 3..5 letters, for the small tables
constexpr std::size_t kMinMiddleWordsPerTheme = 6;  // 6..9 letters
constexpr std::size_t kMinDictionaryWords = 2000;
constexpr std::size_t kMinWordLength = 3;
constexpr std::size_t kMaxWordLength = 10;
constexpr std::size_t kMinBlocklistWords = 50;
constexpr std::size_t kMaxBlocklistWords = 150;
constexpr std::string_view kTitlePrefix = "title: ";
constexpr std::size_t kMaxListedOffenders = 12;  // keeps failure messages readable

struct LanguageContent {
    std::string code;                        // folder name under content/themes and content/blocklist
    std::string dictionary;                  // resource name under assets/Dictionaries
    std::vector<std::string> systemLists;    // Debian word lists; a word must be in one of them
    std::string systemPackages;              // what scripts/setup installs for those lists
};

// Names the language in test output instead of dumping the struct's bytes.
void PrintTo(const LanguageContent& language, std::ostream* out) { *out << language.code; }

const std::vector<LanguageContent>& Languages() {
    static const std::vector<LanguageContent> languages{
        {"en", "EnDictionary",
         {"/usr/share/dict/american-english", "/usr/share/dict/british-english"}, "wamerican, wbritish"},
        {"it", "ItaDictionary", {"/usr/share/dict/italian"}, "witalian"},
    };
    return languages;
}

const fs::path& SourceDir() {
    static const fs::path dir{LETTERLOOM_SOURCE_DIR};
    return dir;
}

struct ThemeFile {
    std::string name;  // file stem, e.g. "animals"
    std::string titleLine;
    std::vector<std::string> words;
};

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Lowered(std::string word) {
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

bool IsPlainUpperWord(std::string_view word, std::size_t minLength, std::size_t maxLength) {
    return word.size() >= minLength && word.size() <= maxLength &&
           std::ranges::all_of(word, [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool IsGameWord(std::string_view word) { return IsPlainUpperWord(word, kMinWordLength, kMaxWordLength); }

std::vector<ThemeFile> LoadThemes(const LanguageContent& language) {
    std::vector<ThemeFile> themes;
    const fs::path folder = SourceDir() / "content" / "themes" / language.code;
    if (!fs::is_directory(folder)) return themes;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        ThemeFile theme{entry.path().stem().string(), {}, {}};
        std::vector<std::string> lines = ReadLines(entry.path());
        if (!lines.empty()) {
            theme.titleLine = lines.front();
            theme.words.assign(lines.begin() + 1, lines.end());
        }
        themes.push_back(std::move(theme));
    }
    std::ranges::sort(themes, {}, &ThemeFile::name);
    return themes;
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        entries.push_back(text.substr(start, comma - start));
    entries.push_back(text.substr(start));
    return entries;
}

fs::path DictionaryPath(const LanguageContent& language) {
    return SourceDir() / "assets" / "Dictionaries" / (language.dictionary + ".txt");
}

std::vector<std::string> LoadDictionary(const LanguageContent& language) {
    return SplitAtCommas(ReadWhole(DictionaryPath(language)));
}

std::vector<std::string> LoadBlocklist(const LanguageContent& language) {
    return ReadLines(SourceDir() / "content" / "blocklist" / (language.code + ".txt"));
}

// Collects offending words so that one failure names many of them instead of flooding the log.
class Offenders {
public:
    void Add(std::string what) { items.push_back(std::move(what)); }
    bool Empty() const { return items.empty(); }
    std::string Describe() const {
        std::string text = std::to_string(items.size()) + ":";
        for (std::size_t i = 0; i < items.size() && i < kMaxListedOffenders; ++i) text += " " + items[i];
        if (items.size() > kMaxListedOffenders) text += " ...";
        return text;
    }

private:
    std::vector<std::string> items;
};

class ContentWords : public ::testing::TestWithParam<LanguageContent> {};

TEST_P(ContentWords, ThemeFilesFollowTheLevelToolRules) {
    const std::vector<ThemeFile> themes = LoadThemes(GetParam());
    EXPECT_GE(themes.size(), kMinThemes) << "themes in content/themes/" << GetParam().code;

    for (const ThemeFile& theme : themes) {
        SCOPED_TRACE(GetParam().code + "/" + theme.name + ".txt");
        EXPECT_TRUE(theme.titleLine.starts_with(kTitlePrefix) && theme.titleLine.size() > kTitlePrefix.size())
            << "first line must be \"title: <Title>\", got \"" << theme.titleLine << "\"";

        Offenders malformed, duplicated, containing;
        std::set<std::string> distinct;
        for (const std::string& word : theme.words) {
            if (!IsGameWord(word)) malformed.Add("\"" + word + "\"");
            if (!distinct.insert(word).second) duplicated.Add(word);
        }
        // The level tool rejects a table whose words contain one another (CAT inside CATERPILLAR).
        for (const std::string& outer : distinct)
            for (const std::string& inner : distinct)
                if (outer != inner && outer.find(inner) != std::string::npos) containing.Add(inner + "<" + outer);

        EXPECT_TRUE(malformed.Empty()) << "words must be 3..10 letters A-Z, upper case; " << malformed.Describe();
        EXPECT_TRUE(duplicated.Empty()) << "duplicated words " << duplicated.Describe();
        EXPECT_TRUE(containing.Empty()) << "words inside other words " << containing.Describe();

        const auto lengthBetween = [&](std::size_t low, std::size_t high) {
            return std::ranges::count_if(distinct, [&](const std::string& w) { return w.size() >= low && w.size() <= high; });
        };
        EXPECT_GE(distinct.size(), kMinWordsPerTheme);
        EXPECT_GE(static_cast<std::size_t>(lengthBetween(3, 5)), kMinShortWordsPerTheme) << "words of 3..5 letters";
        EXPECT_GE(static_cast<std::size_t>(lengthBetween(6, 9)), kMinMiddleWordsPerTheme) << "words of 6..9 letters";
    }
}

TEST_P(ContentWords, DictionaryIsACommaSeparatedListTheGeneratorCanSplit) {
    const fs::path path = DictionaryPath(GetParam());
    ASSERT_TRUE(fs::exists(path)) << path;
    // The generator splits at every comma and trims nothing, so any blank or line break would
    // become part of a word.
    const std::string text = ReadWhole(path);
    EXPECT_EQ(text.find_first_of(" \t\r\n"), std::string::npos) << "blank or line break in " << path;

    Offenders malformed, duplicated;
    std::unordered_set<std::string> distinct;
    for (const std::string& word : SplitAtCommas(text)) {
        if (!IsGameWord(word)) malformed.Add("\"" + word + "\"");
        if (!distinct.insert(word).second) duplicated.Add(word);
    }
    EXPECT_TRUE(malformed.Empty()) << "entries must be 3..10 letters A-Z, upper case (empty means a stray comma); "
                                   << malformed.Describe();
    EXPECT_TRUE(duplicated.Empty()) << "duplicated entries " << duplicated.Describe();
    EXPECT_GE(distinct.size(), kMinDictionaryWords);
}

TEST_P(ContentWords, ThemeWordsAreAlsoArcadeWords) {
    const std::vector<std::string> dictionary = LoadDictionary(GetParam());
    const std::unordered_set<std::string> known(dictionary.begin(), dictionary.end());
    Offenders missing;
    for (const ThemeFile& theme : LoadThemes(GetParam()))
        for (const std::string& word : theme.words)
            if (!known.contains(word)) missing.Add(theme.name + ":" + word);
    EXPECT_TRUE(missing.Empty()) << "theme words missing from " << GetParam().dictionary << " " << missing.Describe();
}

TEST_P(ContentWords, EveryWordIsInTheSystemWordList) {
    std::unordered_set<std::string> system;
    for (const std::string& list : GetParam().systemLists) {
        ASSERT_TRUE(fs::exists(list)) << "system word list " << list << " is missing; run scripts/setup (packages "
                                      << GetParam().systemPackages << ")";
        for (const std::string& line : ReadLines(list)) system.insert(Lowered(line));
    }

    Offenders unknown;
    for (const ThemeFile& theme : LoadThemes(GetParam()))
        for (const std::string& word : theme.words)
            if (!system.contains(Lowered(word))) unknown.Add(theme.name + ":" + word);
    for (const std::string& word : LoadDictionary(GetParam()))
        if (!system.contains(Lowered(word))) unknown.Add(GetParam().dictionary + ":" + word);
    EXPECT_TRUE(unknown.Empty()) << "words not in the system word list " << unknown.Describe();
}

TEST_P(ContentWords, BlocklistIsFocusedAndNoWordIsOnIt) {
    const std::vector<std::string> blocklist = LoadBlocklist(GetParam());
    Offenders malformed;
    std::unordered_set<std::string> blocked;
    for (const std::string& word : blocklist) {
        if (!IsPlainUpperWord(word, kMinWordLength, std::string::npos)) malformed.Add("\"" + word + "\"");
        if (!blocked.insert(word).second) malformed.Add(word + " (twice)");
    }
    EXPECT_TRUE(malformed.Empty()) << "blocklist entries must be upper-case A-Z of 3+ letters, once each; "
                                   << malformed.Describe();
    EXPECT_GE(blocked.size(), kMinBlocklistWords);
    EXPECT_LE(blocked.size(), kMaxBlocklistWords);

    Offenders listed;
    for (const ThemeFile& theme : LoadThemes(GetParam()))
        for (const std::string& word : theme.words)
            if (blocked.contains(word)) listed.Add(theme.name + ":" + word);
    for (const std::string& word : LoadDictionary(GetParam()))
        if (blocked.contains(word)) listed.Add(GetParam().dictionary + ":" + word);
    EXPECT_TRUE(listed.Empty()) << "blocklisted words in the content " << listed.Describe();
}

INSTANTIATE_TEST_SUITE_P(Languages, ContentWords, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<LanguageContent>& info) { return info.param.code; });

// Each theme exists in both languages, so the classic levels of either language can follow one theme order.
TEST(ContentThemes, BothLanguagesOfferTheSameThemes) {
    std::map<std::string, std::set<std::string>> namesByLanguage;
    for (const LanguageContent& language : Languages())
        for (const ThemeFile& theme : LoadThemes(language)) namesByLanguage[language.code].insert(theme.name);
    EXPECT_EQ(namesByLanguage["en"], namesByLanguage["it"]);
}

}  // namespace
