// Reading "levelData.json": a state that cannot be played never reaches the
// record, and its file stays, with a copy kept aside.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ProgressFixture.h"
#include "engine/storage/RecordFile.h"
#include "progress/GameDataUtility.h"
#include "support/LogCapture.h"

namespace {

using progress_test::ProgressFixture;

// O W L
// E M U     OWL and EMU listed, ME hidden (read right to left); OWL found.
void FillSaved(GameplayData& data) {
    LetterTable table(2, 3);
    const char16_t* rows[] = {u"OWL", u"EMU"};
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 3; ++y) table(x, y) = rows[x][y];
    data.Init("Level_4", table,
              {LevelWord({{0, 0}, {0, 1}, {0, 2}}, "OWL", WordStatus::Visibile),
               LevelWord({{1, 0}, {1, 1}, {1, 2}}, "EMU", WordStatus::Visibile),
               LevelWord({{1, 1}, {1, 0}}, "ME", WordStatus::Hidden)},
              "Birds", 0);
    data.UsedDidFoundAWord(data.Words[0]);
    data.ColorUsed(engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
}

// The level an earlier scene of the process left in the record. Its table is
// of another size: a saved size that is skipped keeps the size held before,
// and only a table of the saved size matches the saved entries.
void FillEarlier(GameplayData& data) {
    data.Init("Level_3", LetterTable(4, 4, u'A'), {LevelWord({{0, 0}, {0, 1}}, "AA", WordStatus::Visibile)}, "Letters", 6);
}

nlohmann::json SavedJson() {
    GameplayData saved;
    FillSaved(saved);
    return nlohmann::json::parse(saved.ToJsonText());
}

struct BadState {
    const char* name;
    std::function<void(nlohmann::json&)> damage;  // on the saved text of FillSaved
};

void PrintTo(const BadState& c, std::ostream* out) { *out << c.name; }

const char* const kFound = "<WordsFound>k__BackingField";

class UnplayableLevelFile : public ProgressFixture, public ::testing::WithParamInterface<BadState> {};

TEST_P(UnplayableLevelFile, NeverReachesTheRecordAndStaysOnDisk) {
    nlohmann::json saved = SavedJson();
    GetParam().damage(saved);
    const std::string text = saved.dump();
    testsupport::WriteFile(DataFile("levelData.json"), text);

    // A new process (the built-in blank record) and one that played another level before.
    for (const bool blank : {true, false}) {
        SCOPED_TRACE(blank ? "blank record" : "record holding another level");
        GameplayData record;
        if (!blank) FillEarlier(record);
        const std::string before = record.ToJsonText();
        testsupport::LogCapture log(engine::LogLevel::Error);
        bool unusable = false;
        EXPECT_EQ(GameDataUtility::LoadGamePlayDataFromJSON(record, &unusable), engine::RecordLoad::Loaded);
        EXPECT_TRUE(unusable);
        EXPECT_EQ(record.ToJsonText(), before) << "the record is untouched";
        EXPECT_TRUE(log.Has("levelData.json holds no playable level", engine::LogLevel::Error));
        EXPECT_EQ(Read(DataFile("levelData.json")), text) << "the file stays until a level is saved over it";
        EXPECT_EQ(Read(engine::CorruptPath(DataFile("levelData.json"))), text) << "and a copy is kept aside";
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelStateLoad, UnplayableLevelFile,
    ::testing::Values(
        BadState{"TableSizeZero", [](nlohmann::json& j) { j["_tableSizeX"] = 0; }},
        BadState{"TableSizeNegative", [](nlohmann::json& j) { j["_tableSizeY"] = -4; }},
        BadState{"TableSize100000", [](nlohmann::json& j) { j["_tableSizeX"] = 100000; }},
        BadState{"TableEmptied", [](nlohmann::json& j) { j["_serializableTable"] = nlohmann::json::array(); }},
        BadState{"CellNotALetter", [](nlohmann::json& j) { j["_serializableTable"][4]["letter"] = int{'?'}; }},
        BadState{"UnknownWordFound",
                 [](nlohmann::json& j) {
                     nlohmann::json zzzz = j[kFound][0];
                     zzzz["<Word>k__BackingField"] = "ZZZZ";
                     j[kFound].push_back(zzzz);
                 }},
        BadState{"FoundWordRepeatedAHundredTimes",
                 [](nlohmann::json& j) {
                     const nlohmann::json owl = j[kFound][0];
                     for (int i = 0; i < 99; ++i) j[kFound].push_back(owl);
                 }},
        BadState{"WordsOfAnotherTable",
                 [](nlohmann::json& j) { j["<Words>k__BackingField"][1]["<Word>k__BackingField"] = "ELK"; }}),
    [](const ::testing::TestParamInfo<BadState>& info) { return std::string(info.param.name); });

using LevelStateLoad = ProgressFixture;

TEST_F(LevelStateLoad, PlayableLevelFileIsReadOverTheRecord) {
    testsupport::WriteFile(DataFile("levelData.json"), SavedJson().dump());
    GameplayData record;
    bool unusable = true;
    EXPECT_EQ(GameDataUtility::LoadGamePlayDataFromJSON(record, &unusable), engine::RecordLoad::Loaded);
    EXPECT_FALSE(unusable);
    GameplayData expected;
    FillSaved(expected);
    EXPECT_EQ(record.ToJsonText(), expected.ToJsonText());
    EXPECT_FALSE(Exists(engine::CorruptPath(DataFile("levelData.json"))));

    // Keys left out keep what the record holds, as before.
    testsupport::WriteFile(DataFile("levelData.json"), R"({"<StarsGained>k__BackingField":11})");
    EXPECT_EQ(GameDataUtility::LoadGamePlayDataFromJSON(record, &unusable), engine::RecordLoad::Loaded);
    EXPECT_FALSE(unusable);
    EXPECT_EQ(record.StarsGained, 11);
    EXPECT_EQ(record.WordsFound, expected.WordsFound);
}

}  // namespace
