// Checks over the two text tables the game ships: every key the code and the
// templates use has a text in both languages, translations keep the English
// placeholders, and every line is well formed for the table parser.
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationTable.h"
#include "locale/PopupLocalisationKeys.h"
#include "locale/TextFormatting.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>

namespace {

// One shipped file with the constants that must match it. The span only points at the key array,
// so that array has to outlive the tests.
struct ShippedTable {
    const char* name;
    const char* path;
    std::span<const char* const> keys;
    bool expandsLineBreaks;  // the standard-popup table shows "\n" as written
};

void PrintTo(const ShippedTable& t, std::ostream* os) { *os << t.name; }

std::string ReadFile(const std::string& path) {
    // Binary mode keeps carriage returns that text mode would remove on Windows, so
    // EveryLineIsWellFormed can find them. A file that cannot be opened yields an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line feed, and one at the end of the file adds no empty line: "a\nb\n"
    // gives two lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ShippedTableTest : public ::testing::TestWithParam<ShippedTable> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on an unread file.
    void SetUp() override {
        text = ReadFile(std::string(LETTERLOOM_SOURCE_DIR) + "/" + GetParam().path);
        ASSERT_FALSE(text.empty()) << "cannot read " << GetParam().path;
        italian = ParseLocalisationTable(text, LangCode::IT);
        english = ParseLocalisationTable(text, LangCode::EN);
    }
    std::string text;
    LanguageDictionary italian, english;
};

TEST_P(ShippedTableTest, EveryKeyHasATextInBothLanguages) {
    for (const char* key : GetParam().keys) {
        for (const auto* dictionary : {&italian, &english}) {
            const auto it = dictionary->find(key);
            ASSERT_NE(it, dictionary->end()) << key << " missing in " << (dictionary == &italian ? "IT" : "EN");
            EXPECT_FALSE(it->second.empty()) << key;
        }
    }
}

TEST_P(ShippedTableTest, TranslationsKeepTheEnglishPlaceholders) {
    for (const char* key : GetParam().keys) {
        // A multiset ignores order but keeps counts: {liv}, {coin} equals {coin}, {liv}, yet a
        // text with {coin} twice differs from one with it once.
        auto sorted = [](std::vector<std::string> v) { return std::multiset<std::string>(v.begin(), v.end()); };
        // The [] operator adds an empty text for a missing key, so a key absent from both
        // languages would compare equal. EveryKeyHasATextInBothLanguages catches that case.
        EXPECT_EQ(sorted(FindPlaceholders(italian[key])), sorted(FindPlaceholders(english[key]))) << key;
    }
}

TEST_P(ShippedTableTest, HoldsNoKeyOutsideTheConstants) {
    // Building strings from the constants compares them by content, not by address, so a repeated
    // key makes the set smaller than the list.
    const std::set<std::string, std::less<>> known(GetParam().keys.begin(), GetParam().keys.end());
    EXPECT_EQ(known.size(), GetParam().keys.size()) << "a constant is listed twice";
    for (const auto& [key, textOfKey] : english) EXPECT_TRUE(known.contains(key)) << key << " has no constant";
}

// Stricter than the parser, which skips blank lines and drops carriage returns. Here a blank line
// splits into one empty field and fails the count of three.
TEST_P(ShippedTableTest, EveryLineIsWellFormed) {
    const std::vector<std::string> lines = Lines(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "KEY,IT,EN");
    std::set<std::string> seen;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Adding 1 turns the zero-based index into the line number an editor shows.
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line);
        EXPECT_EQ(line.find('\r'), std::string::npos);
        const std::vector<std::string_view> fields = SplitTableLine(line);
        ASSERT_EQ(fields.size(), 3u) << "unquoted comma or missing column";
        // The parser would keep the first of two equal keys and ignore the second text.
        EXPECT_TRUE(seen.insert(std::string(fields[0])).second) << "repeated key";
        for (std::string_view field : std::span(fields).subspan(1)) {
            // Texts are quoted and hold no quotes of their own: rich-text labels drop
            // every double quote, and the parser would trim them at the ends.
            ASSERT_GE(field.size(), 2u);
            EXPECT_EQ(field.front(), '"');
            EXPECT_EQ(field.back(), '"');
            // The size check above keeps this subtraction from wrapping round. A quoted "Ciao" has
            // six characters, of which the inner four remain.
            const std::string_view inner = field.substr(1, field.size() - 2);
            EXPECT_EQ(inner.find('"'), std::string_view::npos);
            EXPECT_NE(inner.front(), ' ');
            EXPECT_NE(inner.back(), ' ');
            // Such a table would show the player a backslash and an n instead of a new line.
            if (!GetParam().expandsLineBreaks) {
                EXPECT_EQ(inner.find("\\n"), std::string_view::npos);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ShippedTableTest,
    ::testing::Values(ShippedTable{"GameTexts", "assets/Localisation/game-texts.csv", LocalisationKeys::ALL, true},
                      ShippedTable{"StandardPopupTexts", "assets/Localisation/standard-popup-texts.csv",
                                   PopupLocalisationKeys::ALL, false}),
    [](const ::testing::TestParamInfo<ShippedTable>& info) { return std::string(info.param.name); });

}  // namespace
