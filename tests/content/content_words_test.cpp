// Checks the game's word content: the theme lists behind the classic levels, the arcade
// dictionaries and the blocklists of words that filler letters must never spell.
// Every word has to be a real word of its language (the Debian word lists decide) and
// fit the tables the level tool and the arcade generator build.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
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

constexpr std::size_t kMinThemes = 150;
constexpr std::size_t kMinWordsPerTheme = 24;
// Words of ten letters count in neither this group nor the next; they add to the total of the
// theme alone.
constexpr std::size_t kMinShortWordsPerTheme = 8;   // 3..5 letters, for the small tables
constexpr std::size_t kMinMiddleWordsPerTheme = 6;  // 6..9 letters
constexpr std::size_t kMinDictionaryWords = 5000;
constexpr std::size_t kMinWordLength = 3;
// Counted in letters, not bytes: UNIVERSITÀ has ten letters in eleven bytes and still fits.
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
    // Empty means that the lists alone decide: a word they lack is then reported at once.
    std::string hunspellDictionary;          // when set, hunspell decides on words the lists lack
    std::u32string accentedLetters;          // capitals beyond A-Z the language's words may hold
};

// Names the language in test output instead of dumping the struct's bytes.
void PrintTo(const LanguageContent& language, std::ostream* out) { *out << language.code; }

// Built on first use and kept for the whole run, so references into it stay valid. The order
// counts: AcceptWordsOfTheLanguageAndNothingElse takes English from index 0 and Italian from index
// 1.
const std::vector<LanguageContent>& Languages() {
    static const std::vector<LanguageContent> languages{
        {"en", "EnDictionary",
         {"/usr/share/dict/american-english", "/usr/share/dict/british-english"}, "wamerican, wbritish", "", U""},
        // The Italian list lacks many everyday words (and most accented ones); hunspell knows them.
        {"it", "ItaDictionary", {"/usr/share/dict/italian"}, "witalian, hunspell, hunspell-it", "it_IT", U"ÀÈÉÌÒÙ"},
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

// A file that cannot be opened gives no lines and no error; for the blocklist the minimum count
// then fails. A carriage return stays at the end of its line, where the word checks reject it.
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

// Lower case for A-Z and for the Latin-1 capitals À..Þ (two UTF-8 bytes, 0xC3 0x80..0x9E).
std::string Lowered(std::string word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 'A' && c <= 'Z') word[i] = static_cast<char>(c + 32);
        // 0xC3 leads the block À..ÿ, in which capital and small letter lie 0x20 apart: À, C3 80,
        // becomes à, C3 A0. The multiplication sign, C3 97, sits among the capitals and is left
        // out; ß, C3 9F, is above the range. The second byte is then skipped, as it has been dealt
        // with, and a lone 0xC3 at the end stays as it is.
        if (c == 0xC3 && i + 1 < word.size()) {
            const auto next = static_cast<unsigned char>(word[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) word[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return word;
}

// The code points of UTF-8 text; nothing when the bytes are not well formed.
std::optional<std::u32string> CodePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The leading bits give the number of bytes that follow: 0xC3 shifted by 5 is 6, so one
        // more; 0xE2 shifted by 4 is 0xE, so two; 0xF0 shifted by 3 is 0x1E, so three. A byte such
        // as 0x80, which can only continue a letter, gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Stops before reading past the end. For CITT plus 0xC3, i is 4, extra 1 and the size 5,
        // so 4 + 1 >= 5 ends it. With extra 0 the bound is one higher, and the last plain letter
        // passes.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) return std::nullopt;
        // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes. For À that is 0xC3 & 0x1F = 3, and the loop makes it (3 << 6) | 0
        // = 0xC0.
        char32_t point = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        out.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Letters are counted as code points, so an accent does not make a word longer. Malformed UTF-8
// gives false, and so does an empty word, since the shortest length asked for in these tests is 3.
bool IsUpperWord(std::string_view word, std::size_t minLength, std::size_t maxLength, std::u32string_view accented) {
    const std::optional<std::u32string> letters = CodePoints(word);
    return letters && letters->size() >= minLength && letters->size() <= maxLength &&
           std::ranges::all_of(*letters, [&](char32_t c) {
               return (c >= U'A' && c <= U'Z') || accented.find(c) != std::u32string_view::npos;
           });
}

bool IsPlainUpperWord(std::string_view word, std::size_t minLength, std::size_t maxLength) {
    return IsUpperWord(word, minLength, maxLength, U"");
}

bool IsGameWord(std::string_view word, const LanguageContent& language) {
    return IsUpperWord(word, kMinWordLength, kMaxWordLength, language.accentedLetters);
}

// The words hunspell does not know, or nothing when hunspell cannot be run.
std::optional<std::set<std::string>> HunspellRejects(const std::string& dictionary, const std::vector<std::string>& words) {
    const fs::path list = fs::temp_directory_path() / ("letterloom_words_" + std::to_string(::getpid()) + ".txt");
    {
        // The inner block closes the stream, so the whole list is written out before hunspell
        // opens it.
        std::ofstream out(list, std::ios::binary);
        for (const std::string& word : words) out << word << '\n';
    }
    // With -l hunspell prints just the words it does not know, one to a line; the words arrive on
    // its standard input.
    const std::string command = "hunspell -d " + dictionary + " -i utf-8 -l < " + list.string() + " 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::set<std::string> rejected;
    std::string line;
    // c is an int because EOF has to differ from every byte value, 0xFF included.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        if (!line.empty()) rejected.insert(line);
        line.clear();
    }
    // pclose() waits for the command to end, which is why the list is removed after it and not
    // before.
    const int status = ::pclose(pipe);
    fs::remove(list);
    // popen() succeeds as soon as a shell starts, so a missing hunspell shows up here, as a status
    // other than 0.
    if (status != 0) return std::nullopt;
    return rejected;
}

std::vector<ThemeFile> LoadThemes(const LanguageContent& language) {
    std::vector<ThemeFile> themes;
    const fs::path folder = SourceDir() / "content" / "themes" / language.code;
    // A missing folder gives no themes instead of an exception from the iterator; the minimum
    // count in ThemeFilesFollowTheLevelToolRules then fails.
    if (!fs::is_directory(folder)) return themes;
    // The opening themes and, one folder down, those that join after the first levels.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        ThemeFile theme{entry.path().stem().string(), {}, {}};
        std::vector<std::string> lines = ReadLines(entry.path());
        // An empty file is still kept as a theme, with no title and no words, so that the rule
        // checks can report it.
        if (!lines.empty()) {
            theme.titleLine = lines.front();
            theme.words.assign(lines.begin() + 1, lines.end());
        }
        themes.push_back(std::move(theme));
    }
    std::ranges::sort(themes, {}, &ThemeFile::name);
    return themes;
}

// Gives one entry more than there are commas and keeps empty ones: A,,B gives A, an empty entry
// and B, and an empty text gives one empty entry. The dictionary test depends on this to find
// stray commas.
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
    // The number is the full count even when the list is cut: 15 offenders give "15:", the first
    // twelve and " ...".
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
        // The title has to be longer than the prefix: the seven characters of the prefix alone do
        // not pass.
        EXPECT_TRUE(theme.titleLine.starts_with(kTitlePrefix) && theme.titleLine.size() > kTitlePrefix.size())
            << "first line must be \"title: <Title>\", got \"" << theme.titleLine << "\"";

        Offenders malformed, duplicated, containing;
        // A set, so that a repeated word does not count twice towards the minimums below.
        std::set<std::string> distinct;
        for (const std::string& word : theme.words) {
            if (!IsGameWord(word, GetParam())) malformed.Add("\"" + word + "\"");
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
            return std::ranges::count_if(distinct, [&](const std::string& w) {
                // By bytes CITTÀ would be six long and land in the 6..9 group. A malformed word
                // counts as 0 letters and falls into neither group.
                const std::size_t letters = CodePoints(w).value_or(U"").size();  // CITTÀ has five
                return letters >= low && letters <= high;
            });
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
        if (!IsGameWord(word, GetParam())) malformed.Add("\"" + word + "\"");
        if (!distinct.insert(word).second) duplicated.Add(word);
    }
    EXPECT_TRUE(malformed.Empty()) << "entries must be 3..10 letters A-Z, upper case (empty means a stray comma); "
                                   << malformed.Describe();
    EXPECT_TRUE(duplicated.Empty()) << "duplicated entries " << duplicated.Describe();
    EXPECT_GE(distinct.size(), kMinDictionaryWords);
}

TEST_P(ContentWords, ThemeWordsAreAlsoArcadeWords) {
    const std::vector<std::string> dictionary = LoadDictionary(GetParam());
    // The comparison is byte for byte, without lowering, as both sides are held to upper case by
    // the tests above. With no themes at all this test passes; their number is checked in
    // ThemeFilesFollowTheLevelToolRules.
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
        // Both sides are lowered, so a list entry with a capital also matches, as Paris would
        // match PARIS.
        for (const std::string& line : ReadLines(list)) system.insert(Lowered(line));
    }

    // (where, word) of every word the lists lack
    std::vector<std::pair<std::string, std::string>> missing;
    for (const ThemeFile& theme : LoadThemes(GetParam()))
        for (const std::string& word : theme.words)
            if (!system.contains(Lowered(word))) missing.emplace_back(theme.name, word);
    for (const std::string& word : LoadDictionary(GetParam()))
        if (!system.contains(Lowered(word))) missing.emplace_back(GetParam().dictionary, word);

    std::set<std::string> rejected;
    // hunspell is asked just about the leftovers, and is not started when there are none or when
    // the language names no dictionary for it.
    if (!GetParam().hunspellDictionary.empty() && !missing.empty()) {
        std::vector<std::string> lowered;
        for (const auto& [where, word] : missing) lowered.push_back(Lowered(word));
        const std::optional<std::set<std::string>> read = HunspellRejects(GetParam().hunspellDictionary, lowered);
        // An empty optional means that hunspell did not run. Taking that for an empty set of
        // rejects would let each leftover word pass.
        ASSERT_TRUE(read) << "hunspell with the " << GetParam().hunspellDictionary
                          << " dictionary cannot be run; run scripts/setup (packages " << GetParam().systemPackages << ")";
        rejected = *read;
    }
    // Without a hunspell dictionary each missing word is unknown; with one, the words hunspell
    // rejected are. Its output is compared with the same lowered spelling it was given.
    Offenders unknown;
    for (const auto& [where, word] : missing)
        if (GetParam().hunspellDictionary.empty() || rejected.contains(Lowered(word))) unknown.Add(where + ":" + word);
    EXPECT_TRUE(unknown.Empty()) << "words not in the system word list " << unknown.Describe();
}

TEST_P(ContentWords, BlocklistIsFocusedAndNoWordIsOnIt) {
    const std::vector<std::string> blocklist = LoadBlocklist(GetParam());
    Offenders malformed;
    std::unordered_set<std::string> blocked;
    for (const std::string& word : blocklist) {
        // npos takes away the upper limit, as blocklist entries are held to no longest length.
        // Accents are refused here for Italian too.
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

// The word checks above must tell a real word from a near miss, accents included.
TEST(ContentWordChecks, AcceptWordsOfTheLanguageAndNothingElse) {
    const LanguageContent& english = Languages()[0];
    const LanguageContent& italian = Languages()[1];
    struct Case {
        const char* word;
        const LanguageContent& language;
        bool gameWord;
    };
    // Near misses on each rule: À is not an English letter, à is not a capital, AB is one letter
    // short, ELEVENLETTE has 11 letters, and a blank is no letter. UNIVERSITÀ sits exactly on the
    // limit of ten.
    const std::vector<Case> cases = {
        {"CAT", english, true},         {"CITTÀ", italian, true},   {"PERCHÉ", italian, true},
        {"CITTÀ", english, false},      {"città", italian, false},  {"AB", english, false},
        {"UNIVERSITÀ", italian, true},  {"ELEVENLETTE", english, false},
        {"CITT\xC3", italian, false},   // cut inside a letter
        {"CAT S", english, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsGameWord(c.word, c.language), c.gameWord) << c.word;
    EXPECT_EQ(Lowered("CITTÀ PERCHÉ"), "città perché");
    EXPECT_EQ(Lowered("A×B"), "a×b");  // the multiplication sign has no lower case

    // The misspelt perchè differs from perché in the accent alone, so this also shows that accents
    // reach hunspell intact.
    const std::optional<std::set<std::string>> rejected =
        HunspellRejects(italian.hunspellDictionary, {"città", "perché", "caffè", "cittaz", "perchè"});
    ASSERT_TRUE(rejected) << "run scripts/setup (packages " << italian.systemPackages << ")";
    EXPECT_EQ(*rejected, (std::set<std::string>{"cittaz", "perchè"}));
}

// Each theme exists in both languages, so the classic levels of either language can follow one theme order.
TEST(ContentThemes, BothLanguagesOfferTheSameThemes) {
    // Themes are matched by file stem; titles and words may differ. Comparing the sets finds a
    // theme missing on either side, but does not check how many there are.
    std::map<std::string, std::set<std::string>> namesByLanguage;
    for (const LanguageContent& language : Languages())
        for (const ThemeFile& theme : LoadThemes(language)) namesByLanguage[language.code].insert(theme.name);
    EXPECT_EQ(namesByLanguage["en"], namesByLanguage["it"]);
}

}  // namespace
