// Which saved level states can be played: one sound state, each damage that
// must be refused, and the shipped levels, which must all pass.
#include "progress/LevelStateCheck.h"

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/Resources.h"
#include "progress/GameplayData.h"

namespace {

using enum WordStatus;

// C A T
// O W L
// X Y Z     CAT and OWL listed, COX hidden down the first column;
//           CAT and COX found, one bar colour for CAT.
void FillSample(GameplayData& state) {
    LetterTable table(3, 3);
    const char16_t* rows[] = {u"CAT", u"OWL", u"XYZ"};
    // The first index is the row and the second the column, so cell (1, 2) holds the L that ends
    // OWL. Word coordinates use the same order.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) table(x, y) = rows[x][y];
    state.Init("Level_7", table,
               {LevelWord({{0, 0}, {0, 1}, {0, 2}}, "CAT", Visibile),
                LevelWord({{1, 0}, {1, 1}, {1, 2}}, "OWL", PartiallyHidden),
                LevelWord({{0, 0}, {1, 0}, {2, 0}}, "COX", Hidden)},
               "Farm", 0);
    // The finds are taken from state.Words, so Init has to run first. They are kept in the order
    // of the calls: CAT is WordsFound[0] and COX is WordsFound[1], which the damages below rely
    // on.
    state.UsedDidFoundAWord(state.Words[0]);
    state.UserDidFoundAHiddenWord(state.Words[2]);
    // One colour for the one listed find. The hidden COX takes none, so a second colour would
    // already make the state unplayable.
    state.ColorUsed(engine::Color(0.2f, 0.6f, 1.0f, 0.5f));
}

// The state a text leaves when read over the sample (the way a save is read).
struct Damage {
    const char* name;
    // Null when the text alone does the damage. With both given, the change is made first and the
    // text is read over its result.
    std::function<void(GameplayData&)> change;  // on the sample
    std::string readOver;                       // or a saved text read over it
};

// GoogleTest finds this by argument lookup and prints the name of a failing case instead of its
// raw bytes.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class RefusedState : public ::testing::TestWithParam<Damage> {};

TEST(LevelStateCheck, SoundStatesPass) {
    GameplayData state;
    FillSample(state);
    // No fault is std::nullopt; a fault is a text that says what is wrong.
    EXPECT_EQ(LevelStateCheck::FindFault(state), std::nullopt);

    // Read back from its own saved text, as a relaunch does.
    GameplayData reread;
    // The text goes into a blank record, so a value lost in saving cannot be hidden by one that
    // was there before.
    ASSERT_TRUE(reread.ReadJsonText(state.ToJsonText(), "levelData.json"));
    EXPECT_EQ(LevelStateCheck::FindFault(reread), std::nullopt);

    // Nothing found yet, and the smallest and largest tables allowed.
    GameplayData fresh;
    fresh.Init("Level_7", *state.Table, state.Words, "Farm", 0);
    EXPECT_EQ(LevelStateCheck::FindFault(fresh), std::nullopt);
    // Both tables have a single row, of one column and of kMaxTableSide columns, so the two ends
    // of the allowed range are tried on the column side.
    for (const std::int32_t side : {1, LevelStateCheck::kMaxTableSide}) {
        GameplayData edge;
        edge.Init("Edge", LetterTable(1, side, u'A'), {LevelWord({{0, 0}}, "A", Visibile)}, "", 0);
        EXPECT_EQ(LevelStateCheck::FindFault(edge), std::nullopt) << side;
        // A word of the whole row, and one read right to left.
        std::vector<engine::Vec2> across, back;
        for (int y = 0; y < side; ++y) {
            // One list runs from column 0 up and the other from side - 1 down. With side 1 both
            // are the single cell (0, 0), so a listed and a hidden word may share text and cells.
            across.push_back({0, static_cast<float>(y)});
            back.push_back({0, static_cast<float>(side - 1 - y)});
        }
        // Each word needs as many letters as cells. The row holds nothing but A, so both
        // directions spell the same text.
        edge.Words = {LevelWord(across, std::string(static_cast<std::size_t>(side), 'A'), Visibile),
                      LevelWord(back, std::string(static_cast<std::size_t>(side), 'A'), Hidden)};
        EXPECT_EQ(LevelStateCheck::FindFault(edge), std::nullopt) << side;
    }
}

TEST_P(RefusedState, IsNotPlayable) {
    const Damage& d = GetParam();
    GameplayData state;
    FillSample(state);
    // An empty std::function throws when called, so cases made with nullptr must be passed by
    // here.
    if (d.change) d.change(state);
    if (!d.readOver.empty()) {
        // The text itself must be readable. Otherwise the state would stay sound and the case
        // would say nothing about the check.
        ASSERT_TRUE(state.ReadJsonText(d.readOver, "levelData.json"));
    }
    const std::optional<std::string> fault = LevelStateCheck::FindFault(state);
    // Ends the test when there is no fault, because the next line reads through the optional.
    ASSERT_TRUE(fault.has_value());
    EXPECT_FALSE(fault->empty());
}

// A fresh record, as in a new process, with the table keys of a save.
std::function<void(GameplayData&)> FreshWithTable(std::string keys) {
    // The keys are captured by value: the function is stored in a test parameter and runs long
    // after this call has returned.
    return [keys](GameplayData& state) {
        // Starting blank leaves no size or table of the sample to stand in for a key that the read
        // passes over. CopyStateFrom then replaces the sample with the result.
        GameplayData fresh;
        // A failure here leaves only this lambda, not the test that called it, so the state would
        // stay the sound sample.
        ASSERT_TRUE(fresh.ReadJsonText("{" + keys + "}", "levelData.json"));
        state.CopyStateFrom(fresh);
    };
}

// Works on a copy and keeps the text and the availability, so the cells are the one thing wrong
// with the word.
LevelWord Moved(LevelWord word, std::vector<engine::Vec2> cells) {
    word.CoordinatesdInGrid = std::move(cells);
    return word;
}

// Every ordered comparison with NaN is false, so a test for "below 0 or above the limit" alone
// would let it through.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each case starts from the sound sample and is meant to break one rule. The letters in the texts
// are character codes, 67 for C. OneCellTwice still has nine entries for nine cells, but (2, 1)
// comes twice and (2, 2) is absent, so counting entries is not enough to find it. The names become
// part of the test names and must be unique, without blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    LevelStateCheck, RefusedState,
    ::testing::Values(
        // The table and its sizes.
        Damage{"SizesZero", nullptr, R"({"_tableSizeX":0,"_tableSizeY":0,"_serializableTable":[]})"},
        Damage{"OneSideZero", nullptr, R"({"_tableSizeY":0})"},
        Damage{"SizeNegativeInANewProcess", FreshWithTable(R"("_tableSizeX":-3,"_tableSizeY":3)"), ""},
        Damage{"SizeHugeInANewProcess", FreshWithTable(R"("_tableSizeX":100000,"_tableSizeY":3)"), ""},
        Damage{"SizeBeyondTheLargestTable", nullptr, R"({"_tableSizeX":21})"},
        Damage{"TableEmptied", nullptr, R"({"_serializableTable":[]})"},
        Damage{"OneCellWithoutEntry", nullptr,
               R"({"_serializableTable":[{"x":0,"y":0,"letter":67},{"x":0,"y":1,"letter":65},{"x":0,"y":2,"letter":84},)"
               R"({"x":1,"y":0,"letter":79},{"x":1,"y":1,"letter":87},{"x":1,"y":2,"letter":76},)"
               R"({"x":2,"y":0,"letter":88},{"x":2,"y":1,"letter":89}]})"},
        Damage{"OneCellTwice", nullptr,
               R"({"_serializableTable":[{"x":0,"y":0,"letter":67},{"x":0,"y":1,"letter":65},{"x":0,"y":2,"letter":84},)"
               R"({"x":1,"y":0,"letter":79},{"x":1,"y":1,"letter":87},{"x":1,"y":2,"letter":76},)"
               R"({"x":2,"y":0,"letter":88},{"x":2,"y":1,"letter":89},{"x":2,"y":1,"letter":90}]})"},
        Damage{"EntryOutsideTheTable", nullptr,
               R"({"_serializableTable":[{"x":0,"y":0,"letter":67},{"x":0,"y":1,"letter":65},{"x":0,"y":2,"letter":84},)"
               R"({"x":1,"y":0,"letter":79},{"x":1,"y":1,"letter":87},{"x":1,"y":2,"letter":76},)"
               R"({"x":2,"y":0,"letter":88},{"x":2,"y":1,"letter":89},{"x":2,"y":2,"letter":90},{"x":3,"y":0,"letter":65}]})"},
        Damage{"CellHoldsADigit", [](GameplayData& s) { (*s.Table)(2, 2) = u'7'; }, ""},
        Damage{"CellHoldsABlank", [](GameplayData& s) { (*s.Table)(2, 2) = u' '; }, ""},
        Damage{"CellEmpty", [](GameplayData& s) { (*s.Table)(2, 2) = 0; }, ""},
        // The words.
        Damage{"WordOffTheTable",
               [](GameplayData& s) { s.Words[1] = Moved(s.Words[1], {{1, 1}, {1, 2}, {1, 3}}); }, ""},
        Damage{"WordAtNegativeCells",
               [](GameplayData& s) { s.Words[1] = Moved(s.Words[1], {{-1, 0}, {-1, 1}, {-1, 2}}); }, ""},
        Damage{"WordBetweenCells",
               [](GameplayData& s) { s.Words[1] = Moved(s.Words[1], {{1, 0}, {1, 0.5f}, {1, 2}}); }, ""},
        Damage{"WordAtNaN", [](GameplayData& s) { s.Words[1] = Moved(s.Words[1], {{kNaN, 0}, {1, 1}, {1, 2}}); }, ""},
        Damage{"WordNotSpelledByItsCells",
               [](GameplayData& s) { s.Words[1] = Moved(s.Words[1], {{2, 0}, {2, 1}, {2, 2}}); }, ""},
        Damage{"WordWithTooFewCells", [](GameplayData& s) { s.Words[1] = Moved(s.Words[1], {{1, 0}, {1, 1}}); }, ""},
        Damage{"WordThatBends",
               [](GameplayData& s) {
                   (*s.Table)(2, 1) = u'L';
                   // The L put into (2, 1) lets the bent path O, W, L still spell its word.
                   // Without it the case would be refused for its spelling and the bend would go
                   // untested.
                   s.Words[1] = Moved(s.Words[1], {{1, 0}, {1, 1}, {2, 1}});
               },
               ""},
        Damage{"WordWithoutText", [](GameplayData& s) { s.Words[1].Word.clear(); }, ""},
        Damage{"NoListedWord",
               [](GameplayData& s) {
                   // COX, the hidden word, becomes the only word and so Words[0] on the next line.
                   // The finds and colours are brought into line with it, which leaves the lack of
                   // a listed word as the only fault.
                   s.Words = {s.Words[2]};
                   s.WordsFound = {s.Words[0]};
                   s.ColorsUsed.clear();
               },
               ""},
        // The finds.
        Damage{"UnknownWordFound", nullptr,
               R"({"<WordsFound>k__BackingField":[{"<Word>k__BackingField":"ZZZZ","<CoordinatesdInGrid>k__BackingField":[],"<Availability>k__BackingField":1}]})"},
        Damage{"WordFoundTwice", [](GameplayData& s) { s.WordsFound.push_back(s.WordsFound.front()); }, ""},
        Damage{"HiddenWordFoundAsListed",
               [](GameplayData& s) { s.WordsFound[1].Availability = Visibile; }, ""},
        Damage{"FoundWordOnOtherCells",
               [](GameplayData& s) { s.WordsFound[0].CoordinatesdInGrid = {{0, 2}, {0, 1}, {0, 0}}; }, ""},
        Damage{"StarsNegative", nullptr, R"({"<StarsGained>k__BackingField":-5})"},
        Damage{"MoreColoursThanListedFinds",
               [](GameplayData& s) { s.ColorsUsed.push_back(engine::Color(1, 0, 0, 1)); }, ""},
        Damage{"ColourAboveOne", nullptr, R"({"<ColorsUsed>k__BackingField":[{"r":2,"g":0,"b":0,"a":1}]})"},
        Damage{"ColourNegative", nullptr, R"({"<ColorsUsed>k__BackingField":[{"r":0,"g":0,"b":0,"a":-1}]})"},
        Damage{"ColourNaN", [](GameplayData& s) { s.ColorsUsed[0].g = kNaN; }, ""}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(LevelStateCheck, EveryShippedLevelPassesFreshAndFullyFound) {
    int checked = 0;
    for (const char* folder : {"Levels/Production/EN", "Levels/Production/IT"}) {
        for (const std::string& name : engine::Resources::List(folder)) {
            SCOPED_TRACE(std::string(folder) + "/" + name);
            Level level;
            const std::optional<std::string> text = engine::Resources::LoadText(std::string(folder) + "/" + name);
            // The text is tested before it is read through, and a level that cannot be read ends
            // the test at once.
            ASSERT_TRUE(text && level.ReadJsonText(*text, name));
            GameplayData state;
            state.Init(name, *level.Table, level.Words, level.levelArgument, 0);
            EXPECT_EQ(LevelStateCheck::FindFault(state), std::nullopt);
            for (const LevelWord& word : level.Words) {
                // Only Hidden words go the hidden way. Visible and partially hidden ones are
                // listed, and each takes one colour, so the colours never outnumber the listed
                // finds.
                if (word.Availability == Hidden) {
                    state.UserDidFoundAHiddenWord(word);
                } else {
                    state.UsedDidFoundAWord(word);
                    state.ColorUsed(engine::Color(0.5f, 0.5f, 0.5f, 1));
                }
            }
            GameplayData reread;
            // The state with all its finds is judged after a trip through the saved text, so this
            // also covers what saving does to real levels.
            ASSERT_TRUE(reread.ReadJsonText(state.ToJsonText(), "levelData.json"));
            EXPECT_EQ(LevelStateCheck::FindFault(reread), std::nullopt);
            ++checked;
        }
    }
    // Without a lower bound, an empty folder listing would let the loops run zero times and the
    // test pass.
    EXPECT_GE(checked, 200);
}

}  // namespace
