/*
 * Checks how comma-separated text becomes the key-to-text dictionary of one language. Whole tables
 * go through ParseLocalisationTable first, then its steps are tested alone: splitting a line,
 * cleaning a field and finding the language's column in the header. The last test reads the
 * warnings left by tables with mistakes, through a capture that takes over the engine's log. That
 * log is shared by the whole process, so the capture has to give it back before another test runs.
 */
#include "locale/LocalisationTable.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TableCase {
    const char* name;
    const char* table;
    LangCode language;
    LanguageDictionary expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class ParseLocalisationTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ParseLocalisationTableTest, BuildsTheDictionaryOfOneLanguage) {
    const TableCase& c = GetParam();
    // Compares whole dictionaries, so an entry too many fails as surely as a missing or wrong one.
    EXPECT_EQ(ParseLocalisationTable(c.table, c.language), c.expected);
}

// Columns count from 0 with the key first, so in "KEY,IT,EN" English is column 2. The line
// "short,solo" has only columns 0 and 1: it gives an Italian text but no English one. The lambda
// turns each case name into part of the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, ParseLocalisationTableTest,
    ::testing::Values(
        TableCase{"ItalianInColumnOne", "KEY,IT,EN\nhello,Ciao,Hello", LangCode::IT, {{"hello", "Ciao"}}},
        TableCase{"EnglishInColumnTwo", "KEY,IT,EN\nhello,Ciao,Hello", LangCode::EN, {{"hello", "Hello"}}},
        TableCase{"QuotedCommasStayInTheText",
                  "KEY,IT,EN\ngreet,\"Ciao, mondo\",\"Hello, world\"", LangCode::EN, {{"greet", "Hello, world"}}},
        TableCase{"QuotedCommaInAnEarlierColumnDoesNotShiftLaterOnes",
                  "KEY,IT,EN\ngreet,\"Ciao, mondo, ciao\",Hello", LangCode::EN, {{"greet", "Hello"}}},
        TableCase{"BackslashNStaysAsWritten", "KEY,IT,EN\nk,a\\nb,one\\ntwo", LangCode::EN, {{"k", "one\\ntwo"}}},
        TableCase{"FirstLineOfARepeatedKeyWins", "KEY,IT,EN\nk,uno,one\nk,due,two", LangCode::EN, {{"k", "one"}}},
        TableCase{"HeaderNamingNoLanguageGivesNoTexts", "KEY,FR,DE\nk,un,eins", LangCode::EN, {}},
        TableCase{"LanguageNameAnywhereInAHeaderField",
                  "Key,Italiano (IT),English (EN)\nk,uno,one", LangCode::EN, {{"k", "one"}}},
        TableCase{"FirstHeaderFieldWithTheNameWins", "KEY,EN,EN old\nk,new,old", LangCode::EN, {{"k", "new"}}},
        TableCase{"HeaderNameIsCaseSensitive", "key,it,en\nk,uno,one", LangCode::EN, {}},
        TableCase{"BlankLinesAndTrailingLineFeedAreSkipped",
                  "KEY,IT,EN\n\nk,uno,one\n\r\n\nj,due,two\n", LangCode::EN, {{"k", "one"}, {"j", "two"}}},
        TableCase{"CarriageReturnsAtLineEndsAreDropped",
                  "KEY,IT,EN\r\nk,uno,one\r\nj,\"due\",\"two\"\r\n", LangCode::EN, {{"k", "one"}, {"j", "two"}}},
        TableCase{"LineWithoutTheLanguageColumnIsSkipped",
                  "KEY,IT,EN\nshort,solo\nk,uno,one", LangCode::EN, {{"k", "one"}}},
        TableCase{"ShortLineStillCountsForAnEarlierColumn",
                  "KEY,IT,EN\nshort,solo\nk,uno,one", LangCode::IT, {{"short", "solo"}, {"k", "uno"}}},
        TableCase{"EmptyTextIsKept", "KEY,IT,EN\nk,,one", LangCode::IT, {{"k", ""}}},
        TableCase{"LeadingBlanksAndQuotesAreTrimmed", "KEY,IT,EN\n  \"k\",  \"uno\",   one", LangCode::EN,
                  {{"k", "one"}}},
        TableCase{"ExtraColumnsAreIgnored", "KEY,IT,EN\nk,uno,one,note", LangCode::EN, {{"k", "one"}}},
        TableCase{"UnicodeTextsPassThrough", "KEY,IT,EN\nyes,\"Sì, è così\",Yes", LangCode::IT,
                  {{"yes", "Sì, è così"}}},
        TableCase{"EmptyTableGivesNoTexts", "", LangCode::IT, {}},
        TableCase{"HeaderOnlyGivesNoTexts", "KEY,IT,EN\n", LangCode::IT, {}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

struct SplitCase {
    const char* line;
    std::vector<std::string_view> fields;
};

// A comma splits when an even number of quotes follows it. In the unbalanced line the first comma
// has one quote after it and stays in the text, while the second has none and splits. The quotes
// remain in the fields, to be removed by CleanTableField.
TEST(SplitTableLine, SplitsOnlyAtCommasOutsideQuotes) {
    const std::vector<SplitCase> cases = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,\"b,c\",d", {"a", "\"b,c\"", "d"}},
        {"\"a,b\",\"c,d\"", {"\"a,b\"", "\"c,d\""}},
        {"a,,", {"a", "", ""}},
        {"", {""}},
        {"single", {"single"}},
        // An unbalanced quote: only commas with an even count of quotes after them split.
        {"a,\"b,c", {"a,\"b", "c"}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(SplitTableLine(c.line), c.fields) << c.line;
}

// The two ends differ: blanks go only in front, so "  spaced  " keeps its last two, and carriage
// returns go only behind. Doubled quotes inside a text are not merged into one, but a run of them
// at the very end is trimmed completely.
TEST(CleanTableField, TrimsQuotesAndBlanksInFrontAndQuotesAndCarriageReturnsBehind) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"\"text\"", "text"}, {"  \"text\"\r", "text"},   {"text\r", "text"},
        {"\"\"", ""},         {"\"a \"\"b\"\"\"", "a \"\"b"}, {"  spaced  ", "spaced  "},
    };
    for (const auto& [field, cleaned] : cases) EXPECT_EQ(CleanTableField(field), cleaned) << field;
}

// The result is a zero-based field index, or nullopt when no header field holds the name, as with
// an empty header.
TEST(FindLanguageColumn, IsTheFirstHeaderFieldHoldingTheName) {
    EXPECT_EQ(FindLanguageColumn("KEY,IT,EN", LangCode::IT), 1u);
    EXPECT_EQ(FindLanguageColumn("KEY,IT,EN", LangCode::EN), 2u);
    EXPECT_EQ(FindLanguageColumn("KEY,IT,EN\r", LangCode::EN), 2u);
    // The header is split at every comma, quotes or not.
    EXPECT_EQ(FindLanguageColumn("KEY,\"x,y\",EN", LangCode::EN), 3u);
    EXPECT_EQ(FindLanguageColumn("KEY,FR", LangCode::EN), std::nullopt);
    EXPECT_EQ(FindLanguageColumn("", LangCode::IT), std::nullopt);
}

// Collects the log lines of warning level and above for as long as it lives.
class LogCapture {
public:
    LogCapture() : previousLevel_(engine::Log::Level()) {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        // The sink holds a pointer to this object, so the object must stay where it is while the
        // sink is installed.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    // Removes the sink before lines is destroyed; a later log call would otherwise write into a
    // dead vector. The sink becomes an empty one, whereas the level returns to its earlier value.
    ~LogCapture() {
        engine::Log::SetSink({});
        engine::Log::SetLevel(previousLevel_);
    }
    std::vector<std::string> lines;

private:
    engine::LogLevel previousLevel_;
};

TEST(ParseLocalisationTable, ReportsAuthoringMistakesInTheLog) {
    struct Case {
        const char* table;
        const char* mentioned;
    };
    const std::vector<Case> cases = {
        {"KEY,FR\nk,un", "no column for EN"},
        {"KEY,IT,EN\nk,uno,one\nk,due,two", "\"k\" repeated on line 3"},
        {"KEY,IT,EN\nshort,solo", "line 2 (\"short\")"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        ParseLocalisationTable(c.table, LangCode::EN);
        // Stops the test when nothing was logged, because front() on an empty vector is undefined.
        // It also demands that one mistake gives just one message.
        ASSERT_EQ(log.lines.size(), 1u) << c.table;
        EXPECT_NE(log.lines.front().find(c.mentioned), std::string::npos) << log.lines.front();
    }
}

}  // namespace
