/*
 * Checks how a level is written to JSON and read back, how its words to find are counted, and how
 * LetterTable guards its bounds. A level holds the working Table and a saved mirror of it, a flat
 * list of cell entries with two sizes. Writing refreshes the mirror from Table if there is one,
 * and reading table data fills the mirror and builds Table from it. Between those steps the two
 * can disagree, so TableSizeX, TableSizeY and SerializableTable may lag behind a table just set by
 * Init.
 */
#include "puzzle/Level.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace {

// Builds a table with one row per string, x being the row and y the column. The column count comes
// from the first string, so the list must not be empty and no later string may be shorter, or the
// copy would read past its end.
LetterTable TableOf(std::initializer_list<std::u16string_view> rows) {
    LetterTable table(static_cast<std::int32_t>(rows.size()), static_cast<std::int32_t>(rows.begin()->size()));
    std::int32_t x = 0;
    for (std::u16string_view row : rows) {
        for (std::int32_t y = 0; y < table.Columns(); ++y) table(x, y) = row[static_cast<std::size_t>(y)];
        ++x;
    }
    return table;
}

// Sends a level through its JSON text into a fresh one. It uses EXPECT because GoogleTest's fatal
// assertions work only in functions that return void.
Level Reread(const Level& level) {
    Level copy;
    EXPECT_TRUE(copy.ReadJsonText(level.ToJsonText(), "test"));
    return copy;
}

TEST(Level, ThreeByFourTableIsWrittenRowMajorAndReadBack) {
    Level level;
    // Three rows by four columns, so that swapped sizes or a column-first order would show up.
    level.Init(TableOf({u"ABCD", u"EFGH", u"IJKL"}), {}, "Theme");
    const nlohmann::ordered_json json = level.ToJson();

    EXPECT_EQ(json["_tableSizeX"], 3);
    EXPECT_EQ(json["_tableSizeY"], 4);
    ASSERT_EQ(json["_serializableTable"].size(), 12u);
    int index = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 4; ++y, ++index) {
            const auto& entry = json["_serializableTable"][static_cast<std::size_t>(index)];
            EXPECT_EQ(entry["x"], x);
            EXPECT_EQ(entry["y"], y);
            // Letters are saved as numeric codes. Row 1, column 2 is entry 1 * 4 + 2 = 6, which
            // holds 'A' + 6 = 71, the code of 'G'.
            EXPECT_EQ(entry["letter"], 'A' + index);
        }
    EXPECT_EQ(Reread(level).Table, level.Table);
}

TEST(Level, KeysAreWrittenInDeclarationOrder) {
    Level level;
    level.Init(TableOf({u"A"}), {LevelWord({{0, 0}}, "a", WordStatus::Visibile)}, "Theme");
    const nlohmann::ordered_json json = level.ToJson();
    // items() on ordered_json walks the keys in the order they were written, so this pins their
    // order as well as their spelling.
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"<Words>k__BackingField", "levelArgument", "_serializableTable",
                                              "_tableSizeX", "_tableSizeY"}));
    std::vector<std::string> wordKeys;
    for (const auto& item : json["<Words>k__BackingField"][0].items()) wordKeys.push_back(item.key());
    EXPECT_EQ(wordKeys, (std::vector<std::string>{"<Word>k__BackingField", "<CoordinatesdInGrid>k__BackingField",
                                                  "<Availability>k__BackingField"}));
}

TEST(Level, WritingWithoutATableKeepsTheEntriesHeld) {
    Level fresh;
    EXPECT_FALSE(fresh.Table.has_value());
    EXPECT_EQ(fresh.ToJsonText(),
              R"({"<Words>k__BackingField":[],"levelArgument":"","_serializableTable":[],"_tableSizeX":0,"_tableSizeY":0})");
    EXPECT_FALSE(fresh.Table.has_value());

    Level level;
    level.Init(TableOf({u"AB", u"CD"}), {}, "");
    // This first write fills the mirror. Once Table is reset, the second write has only the mirror
    // to work from and must still give the same text.
    const std::string written = level.ToJsonText();
    level.Table.reset();
    EXPECT_EQ(level.ToJsonText(), written);
    EXPECT_EQ(level.TableSizeX(), 2);
    EXPECT_EQ(level.SerializableTable().size(), 4u);
}

TEST(Level, AfterReading) {
    struct Case {
        const char* name;
        const char* json;
        // Expected cells, one string per row. Rows with empty cells are built from a list of
        // units, because a plain literal would be cut short at the first code 0.
        std::vector<std::u16string> rows;
        bool logsError;
    };
    // The sizes fix the shape of the table and the entries only fill it in. In the 1 by 2 case the
    // entries with x = 1, y = 2 and x = -1 are dropped with an error, (0, 0) gets 'A' and (0, 1)
    // stays 0. Bad entries do not make the read itself fail.
    const Case cases[] = {
        {"missing cells read as code 0",
         R"({"_tableSizeX":2,"_tableSizeY":3,"_serializableTable":[{"x":0,"y":1,"letter":66},{"x":1,"y":2,"letter":70}]})",
         {std::u16string{0, u'B', 0}, std::u16string{0, 0, u'F'}}, false},
        {"a later entry for one cell wins",
         R"({"_tableSizeX":1,"_tableSizeY":1,"_serializableTable":[{"x":0,"y":0,"letter":65},{"x":0,"y":0,"letter":90}]})",
         {u"Z"}, false},
        {"entries outside the sizes are rejected",
         R"({"_tableSizeX":1,"_tableSizeY":2,"_serializableTable":[{"x":0,"y":0,"letter":65},{"x":1,"y":0,"letter":66},{"x":0,"y":2,"letter":67},{"x":-1,"y":0,"letter":68}]})",
         {std::u16string{u'A', 0}}, true},
        {"a table of no cells",
         R"({"_tableSizeX":0,"_tableSizeY":5,"_serializableTable":[{"x":0,"y":0,"letter":65}]})", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Level level;
        ASSERT_TRUE(level.ReadJsonText(c.json, "test"));
        ASSERT_TRUE(level.Table.has_value());
        // An ASSERT, since the loops below index c.rows by this row count. For the table of no
        // cells both are 0 and the loops do not run.
        ASSERT_EQ(level.Table->Rows(), static_cast<std::int32_t>(c.rows.size()));
        for (std::int32_t x = 0; x < level.Table->Rows(); ++x)
            for (std::int32_t y = 0; y < level.Table->Columns(); ++y)
                EXPECT_EQ((*level.Table)(x, y), c.rows[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
        // Compared with the flag instead of just expected, so valid input must also stay free of
        // this error.
        EXPECT_EQ(log.Has("outside", engine::LogLevel::Error), c.logsError);
    }
}

TEST(Level, ReadingWithoutTableKeysKeepsTheTableSetByInit) {
    Level level;
    level.Init(TableOf({u"AB", u"CD"}), {}, "Old");
    // Neither the sizes nor the entries are present, so only levelArgument is replaced. Code that
    // rebuilt Table on each read would lose the letters here.
    ASSERT_TRUE(level.ReadJsonText(R"({"levelArgument":"New"})", "test"));
    EXPECT_EQ(level.levelArgument, "New");
    EXPECT_EQ(level.Table, TableOf({u"AB", u"CD"}));
}

// The count is the number of different texts with at least one Visibile or PartiallyHidden entry.
// In the first case A, B, C and D count and the hidden E and F do not, giving 4. A Hidden entry
// neither adds to the count nor cancels a listed entry with the same text, so CAT listed and CAT
// hidden give 1.
TEST(Level, NumberOfWordsToFindCountsListedTextsOnce) {
    using enum WordStatus;
    struct Entry {
        const char* text;
        WordStatus status;
    };
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"listed and hidden",
         {{"A", Visibile}, {"B", Visibile}, {"C", Visibile}, {"D", PartiallyHidden}, {"E", Hidden}, {"F", Hidden}},
         4},
        {"hidden only", {{"A", Hidden}, {"B", Hidden}}, 0},
        {"no words", {}, 0},
        {"partially hidden only", {{"A", PartiallyHidden}}, 1},
        // Finds are kept by text: a second entry of a text is found with the first.
        {"one text listed twice", {{"CAT", Visibile}, {"DOG", Visibile}, {"CAT", Visibile}}, 2},
        {"one text shown two ways", {{"CAT", Visibile}, {"CAT", PartiallyHidden}}, 1},
        {"listed and hidden with one text", {{"CAT", Visibile}, {"CAT", Hidden}}, 1},
        {"texts differing in case", {{"CAT", Visibile}, {"cat", Visibile}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LevelWord> words;
        for (const Entry& e : c.entries) {
            // Filled in field by field, because the constructor would turn "cat" into "CAT" and
            // the last case would then count 1 instead of 2.
            LevelWord word;
            word.Word = e.text;  // as stored, not upper-cased
            word.Availability = e.status;
            words.push_back(word);
        }
        Level level;
        level.Init(LetterTable(), words, "");
        EXPECT_EQ(level.GetNumberOfNonHiddenWordToFind(), c.expected);
    }
}

TEST(Level, InitSetsOnlyTableWordsAndArgument) {
    Level level;
    // Gives the mirror a known 1 by 1 size first, so that the checks at the end can tell an old
    // mirror from a refreshed one.
    ASSERT_TRUE(level.ReadJsonText(R"({"_tableSizeX":1,"_tableSizeY":1,"_serializableTable":[{"x":0,"y":0,"letter":65}]})",
                                   "test"));
    level.Init(TableOf({u"XY"}), {LevelWord({}, "xy", WordStatus::Visibile)}, "Arg");
    EXPECT_EQ(level.Table, TableOf({u"XY"}));
    ASSERT_EQ(level.Words.size(), 1u);
    EXPECT_EQ(level.Words[0].Word, "XY");
    EXPECT_EQ(level.levelArgument, "Arg");
    EXPECT_EQ(level.TableSizeY(), 1);  // the saved mirror changes on the next write only
    // Called for its side effect: writing copies the size of the table set by Init, one row by two
    // columns, into the mirror.
    level.ToJson();
    EXPECT_EQ(level.TableSizeY(), 2);
}

// Set and At check both indexes: Set answers false and At gives nullopt outside the table. For 2
// by 3 the valid range is x 0 to 1 and y 0 to 2, so (2, 0) and (0, 3) are each one step too far.
TEST(LetterTable, CheckedAccessNeverLeavesTheTable) {
    LetterTable table(2, 3);
    EXPECT_TRUE(table.Set(1, 2, u'Q'));
    EXPECT_FALSE(table.Set(2, 0, u'Q'));
    EXPECT_FALSE(table.Set(0, -1, u'Q'));
    EXPECT_EQ(table.At(1, 2), u'Q');
    EXPECT_EQ(table.At(0, 3), std::nullopt);
    // A negative size is taken as no rows.
    EXPECT_EQ(LetterTable(-4, 3).Rows(), 0);
}

}  // namespace
