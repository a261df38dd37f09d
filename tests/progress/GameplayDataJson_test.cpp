/*
 * Pins the JSON text of a GameplayData record in both directions. FillSampleLevel and kSample
 * describe the same half-played level, one through calls and the other as text, so they must
 * change together. Writing must give that text exactly, and a round trip must bring every value
 * back. The bad-input table reads damaged texts over a filled record and compares it with a second
 * one, altered only as the case expects.
 */
#include "progress/GameplayData.h"

#include <functional>
#include <ostream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace {

using enum WordStatus;

// "levelData.json" of a small level half played: AB found in a blue-ish bar.
void FillSampleLevel(GameplayData& data) {
    // The first index is x and the second y: table(0, 1) is written as x 0, y 1 with letter 66,
    // the code of B.
    LetterTable table(2, 2);
    table(0, 0) = u'A';
    table(0, 1) = u'B';
    table(1, 0) = u'C';
    table(1, 1) = u'D';
    // The constructor turns "ab" into "AB", which is how the text shows it. In the text Visibile
    // is 1 and Hidden is 0.
    data.Init("Level_001", table,
              {LevelWord({{0, 0}, {0, 1}}, "ab", Visibile), LevelWord({{1, 0}, {1, 1}}, "CD", Hidden)}, "Animals", 0);
    // Called directly, as this record is never enabled. It lists the word and pays one star per
    // letter, hence the 2 in the text.
    data.UsedDidFoundAWord(data.Words[0]);
    // These components are exact binary fractions, so they print as 0.5 and 0.25 without rounding
    // digits.
    data.ColorUsed(engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
}

// Word coordinates and colours are written as decimals, table positions, sizes and letters as
// integers. The letters are character codes, 65 to 68 for A to D.
const char* const kSample =
    R"({"<Words>k__BackingField":[)"
    R"({"<Word>k__BackingField":"AB","<CoordinatesdInGrid>k__BackingField":[{"x":0.0,"y":0.0},{"x":0.0,"y":1.0}],"<Availability>k__BackingField":1},)"
    R"({"<Word>k__BackingField":"CD","<CoordinatesdInGrid>k__BackingField":[{"x":1.0,"y":0.0},{"x":1.0,"y":1.0}],"<Availability>k__BackingField":0}],)"
    R"("levelArgument":"Animals",)"
    R"("_serializableTable":[{"x":0,"y":0,"letter":65},{"x":0,"y":1,"letter":66},{"x":1,"y":0,"letter":67},{"x":1,"y":1,"letter":68}],)"
    R"("_tableSizeX":2,"_tableSizeY":2,)"
    R"("<WordsFound>k__BackingField":[)"
    R"({"<Word>k__BackingField":"AB","<CoordinatesdInGrid>k__BackingField":[{"x":0.0,"y":0.0},{"x":0.0,"y":1.0}],"<Availability>k__BackingField":1}],)"
    R"("<StarsGained>k__BackingField":2,)"
    R"("<ColorsUsed>k__BackingField":[{"r":0.5,"g":0.25,"b":1.0,"a":1.0}],)"
    R"("levelName":"Level_001"})";

// Comparing the whole text fixes key order, number format and the absence of spaces, none of which
// a field-by-field check would notice.
TEST(GameplayDataJson, WritesTheLevelKeysThenItsOwn) {
    GameplayData data;
    FillSampleLevel(data);
    EXPECT_EQ(data.ToJsonText(), kSample);
}

TEST(GameplayDataJson, ReadsItsOwnTextBackIntoAFreshRecord) {
    GameplayData written;
    FillSampleLevel(written);
    GameplayData read;
    ASSERT_TRUE(read.ReadJsonText(written.ToJsonText(), "levelData.json"));
    EXPECT_EQ(read.Table, written.Table);
    EXPECT_EQ(read.Words, written.Words);
    // Coordinates and availability are checked separately, so the test does not depend on what
    // comparing two LevelWord objects covers.
    EXPECT_EQ(read.Words[1].CoordinatesdInGrid, written.Words[1].CoordinatesdInGrid);
    EXPECT_EQ(read.Words[1].Availability, Hidden);
    EXPECT_EQ(read.WordsFound, written.WordsFound);
    EXPECT_EQ(read.StarsGained, 2);
    EXPECT_EQ(read.ColorsUsed, written.ColorsUsed);
    EXPECT_EQ(read.levelName, "Level_001");
    EXPECT_EQ(read.ToJsonText(), kSample);
}

// Only the constructor raises the case; a stored "casa" must come back as it was written. Keys
// that are absent from the element do not cause a refusal.
TEST(GameplayDataJson, StoredTextsAreNotUpperCasedAgain) {
    GameplayData data;
    ASSERT_TRUE(data.ReadJsonText(R"({"<Words>k__BackingField":[{"<Word>k__BackingField":"casa"}]})", "test"));
    EXPECT_EQ(data.Words.at(0).Word, "casa");
}

// Each case reads a text over the sample record; the sample's other values must survive.
struct BadInput {
    const char* name;
    std::string text;
    // False only when the text as a whole is unusable, because it does not parse or is not an
    // object. Single bad fields still give true.
    bool accepted;                                  // ReadJsonText's answer
    // Null when the sample must come through unchanged.
    std::function<void(GameplayData&)> expectedChange;  // applied to a fresh sample to get the expectation
    // Independent of accepted: a text can be accepted and still have its bad fields logged.
    bool logs;
};

void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

class GameplayDataBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(GameplayDataBadInput, LeavesTheOtherValuesIntact) {
    const BadInput& c = GetParam();
    GameplayData data;
    FillSampleLevel(data);
    GameplayData expected;
    FillSampleLevel(expected);
    // Checked first because calling an empty std::function throws.
    if (c.expectedChange) c.expectedChange(expected);

    // Starts after both records are filled, so only messages from the read are counted.
    LogCapture log;
    EXPECT_EQ(data.ReadJsonText(c.text, "levelData.json"), c.accepted);
    EXPECT_EQ(data.ToJsonText(), expected.ToJsonText());
    EXPECT_EQ(data.Table, expected.Table);
    EXPECT_EQ(log.Count() > 0, c.logs);
}

// The object's closing brace is the last character, so half of the text cannot parse. The good
// values in that half must not be applied either.
std::string Truncated() { return std::string(kSample).substr(0, std::string(kSample).size() / 2); }

// Unknown keys and nulls pass silently, while wrong types and values out of range are logged and
// leave the old value. 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits, so
// keeping the sample's 2 stars proves the range check. Letter 70000 is beyond the 16-bit limit of
// 65535, so its cell reads as empty, like those with -1 and "B".
INSTANTIATE_TEST_SUITE_P(
    Cases, GameplayDataBadInput,
    ::testing::Values(
        BadInput{"NotJson", "level data", false, nullptr, true},
        BadInput{"Empty", "", false, nullptr, true},
        BadInput{"Truncated", Truncated(), false, nullptr, true},
        BadInput{"NotAnObject", "[1,2,3]", false, nullptr, true},
        BadInput{"NoKeys", "{}", true, nullptr, false},
        BadInput{"UnknownKeys", R"({"extra":1,"levelName":"Level_002","<Other>k__BackingField":[]})", true,
                 [](GameplayData& d) { d.levelName = "Level_002"; }, false},
        BadInput{"NullsAreAbsent", R"({"levelName":null,"<WordsFound>k__BackingField":null})", true, nullptr, false},
        BadInput{"WrongTypes",
                 R"({"<Words>k__BackingField":{},"levelArgument":7,"_serializableTable":"ABCD","_tableSizeX":"2",)"
                 R"("_tableSizeY":2.5,"<WordsFound>k__BackingField":true,"<StarsGained>k__BackingField":"9",)"
                 R"("<ColorsUsed>k__BackingField":{"r":1},"levelName":["x"]})",
                 true, nullptr, true},
        BadInput{"StarsNotAnInteger", R"({"<StarsGained>k__BackingField":3.5})", true, nullptr, true},
        BadInput{"StarsBeyond32Bits", R"({"<StarsGained>k__BackingField":4294967296})", true, nullptr, true},
        BadInput{"TableSizeOutOfRange", R"({"_tableSizeX":-1,"_tableSizeY":100000000})", true, nullptr, true},
        BadInput{"ElementsThatAreNotObjectsAreSkipped",
                 R"({"<WordsFound>k__BackingField":[5,{"<Word>k__BackingField":"CD","<Availability>k__BackingField":0},"AB"],)"
                 R"("<ColorsUsed>k__BackingField":[null,{"r":1,"g":0,"b":0,"a":1}]})",
                 true,
                 [](GameplayData& d) {
                     // The list is replaced, not merged: the sample's AB is gone, and of the three
                     // elements only the object survives.
                     d.WordsFound = {LevelWord({}, "CD", Hidden)};
                     d.ColorsUsed = {engine::Color(1, 0, 0, 1)};
                 },
                 true},
        BadInput{"BadFieldsInsideAnElementKeepTheirDefaults",
                 R"({"<WordsFound>k__BackingField":[{"<Word>k__BackingField":"AB","<Availability>k__BackingField":7,)"
                 R"("<CoordinatesdInGrid>k__BackingField":[{"x":"0","y":1},4]}]})",
                 true,
                 [](GameplayData& d) {
                     // Availability 7 falls back to Hidden. The unusable x stays 0 while the good
                     // y of 1 is kept, giving (0, 1), and the element 4 is dropped.
                     LevelWord word({{0, 1}}, "AB", Hidden);
                     d.WordsFound = {word};
                 },
                 true},
        BadInput{"EntryOutsideTheTableIsRejected",
                 R"({"_serializableTable":[{"x":0,"y":0,"letter":90},{"x":2,"y":0,"letter":89},{"x":0,"y":7,"letter":88}]})",
                 true,
                 [](GameplayData& d) {
                     // The entries replace the whole table, so B, C and D disappear. Only (0, 0)
                     // fits a 2 by 2 table; x 2 and y 7 lie outside it.
                     LetterTable table(2, 2);
                     table(0, 0) = u'Z';
                     d.Table = table;
                 },
                 true},
        BadInput{"LetterOutOfRangeReadsAsEmpty",
                 R"({"_serializableTable":[{"x":1,"y":1,"letter":70000},{"x":0,"y":0,"letter":-1},{"x":0,"y":1,"letter":"B"}]})",
                 true, [](GameplayData& d) { d.Table = LetterTable(2, 2); }, true},
        BadInput{"ResizedTableKeepsTheCellsThatStillFit", R"({"_tableSizeY":1})", true,
                 [](GameplayData& d) {
                     // With one row left only y 0 fits, so A and C stay while B and D are dropped.
                     LetterTable table(2, 1);
                     table(0, 0) = u'A';
                     table(1, 0) = u'C';
                     d.Table = table;
                 },
                 true}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

}  // namespace
