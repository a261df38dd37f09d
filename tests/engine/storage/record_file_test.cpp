/*
 * Covers loading and saving whole JSON records, with a backup beside each file and damaged files
 * set aside. A load hands the parsed JSON to a reader callback, whose result decides whether the
 * content counts as usable. When the main file is not usable, the loader turns to the backup, and
 * the RecordLoad value tells which way it went. Tests that plant files with WriteFile have no
 * backup unless they plant one, whereas SaveRecordFile makes one itself. Background saves go
 * through a queue, so a direct look at the files has to follow WaitForRecordWrites.
 */
#include "engine/storage/RecordFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "engine/storage/FileIO.h"
#include "engine/storage/Json.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WriteFaultGuard.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::LogCapture;
using testsupport::TempFolder;
using testsupport::WriteFile;

// A stand-in record: read over by key, as the game's records are.
struct Record {
    int coins = 100;
    std::string level = "Level_001";

    // Returning false tells the loader that the JSON has the wrong shape, as with "[35]". It
    // happens before any field is touched, so a rejected file cannot leave the record half
    // changed.
    bool ReadOver(const nlohmann::json& stored) {
        if (!stored.is_object()) return false;
        json::ReadOver(stored, "_coins", coins);
        json::ReadOver(stored, "currentLevelName", level);
        return true;
    }
};

class RecordFileTest : public ::testing::Test {
protected:
    fs::path File() const { return temp_ / "gamedata.json"; }
    TempFolder temp_;
};

TEST_F(RecordFileTest, MissingFileChangesNothing) {
    Record record;
    bool called = false;
    // The lambda assigns and returns true in one expression; the flag then shows that the reader
    // is not run for a missing file.
    EXPECT_EQ(LoadRecordFile(File(), [&](const nlohmann::json&) { return called = true; }), RecordLoad::Missing);
    EXPECT_FALSE(called);
    EXPECT_EQ(record.coins, 100);
    EXPECT_FALSE(fs::exists(CorruptPath(File())));
}

TEST_F(RecordFileTest, SavedRecordKeepsKeyOrderAndReadsBackOver) {
    nlohmann::ordered_json saved;
    saved["currentLevelName"] = "Level_007";
    saved["_coins"] = 35;
    ASSERT_TRUE(SaveRecordFile(File(), saved));
    // The exact text matters: ordered_json keeps insertion order, while plain json would sort the
    // keys and put "_coins" first.
    EXPECT_EQ(ReadTextFile(File()), R"({"currentLevelName":"Level_007","_coins":35})");

    Record record;
    EXPECT_EQ(LoadRecordFile(File(), [&](const nlohmann::json& j) { return record.ReadOver(j); }), RecordLoad::Loaded);
    EXPECT_EQ(record.coins, 35);
    EXPECT_EQ(record.level, "Level_007");
}

TEST_F(RecordFileTest, KeysAbsentFromTheFileKeepTheirValues) {
    WriteFile(File(), R"({"_coins":12,"unknown":true})");
    Record record;
    EXPECT_EQ(LoadRecordFile(File(), [&](const nlohmann::json& j) { return record.ReadOver(j); }), RecordLoad::Loaded);
    EXPECT_EQ(record.coins, 12);
    EXPECT_EQ(record.level, "Level_001");
}

// By default the JSON library throws when it serialises invalid UTF-8. The save has to cope with
// that and still produce text that parses; what becomes of the bad bytes is left open.
TEST_F(RecordFileTest, InvalidTextInARecordIsSavedNotThrown) {
    nlohmann::ordered_json saved;
    saved["UserNickname"] = std::string("bad \xFF\xFE byte");
    LogCapture quiet;
    ASSERT_TRUE(SaveRecordFile(File(), saved));
    const auto text = ReadTextFile(File());
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(json::Parse(*text, "gamedata.json").has_value());
}

struct DamageCase {
    const char* name;
    std::string content;
};

// Reuses the record fixture and adds the damaged content as the parameter.
class DamagedRecordTest : public RecordFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRecordTest, IsKeptAsideWithoutHarmingTheRecordOrOtherFiles) {
    const std::string& damaged = GetParam().content;
    const fs::path sibling = temp_ / "levelData.json";
    WriteFile(sibling, R"({"levelName":"Level_003"})");
    WriteFile(CorruptPath(File()), "older damage");
    WriteFile(File(), damaged);

    Record record;
    LogCapture log;
    // The result is KeptAside rather than Restored because the files were planted directly and no
    // backup exists.
    EXPECT_EQ(LoadRecordFile(File(), [&](const nlohmann::json& j) { return record.ReadOver(j); }),
              RecordLoad::KeptAside);
    EXPECT_EQ(record.coins, 100);
    EXPECT_EQ(record.level, "Level_001");
    EXPECT_TRUE(log.Contains("gamedata.json"));
    EXPECT_EQ(ReadTextFile(CorruptPath(File())), damaged);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(ReadTextFile(sibling), R"({"levelName":"Level_003"})");

    // The next save starts a fresh file.
    ASSERT_TRUE(SaveRecordFile(File(), nlohmann::ordered_json{{"_coins", 5}}));
    // Loaded into the same record, which goes from its default of 100 to the 5 just saved.
    EXPECT_EQ(LoadRecordFile(File(), [&](const nlohmann::json& j) { return record.ReadOver(j); }), RecordLoad::Loaded);
    EXPECT_EQ(record.coins, 5);
}

// WrongShape parses and is turned down by the reader, while the others already fail as JSON.
// Garbage needs its length of 7 given because it contains NUL bytes.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedRecordTest,
                         ::testing::Values(DamageCase{"Empty", ""}, DamageCase{"Truncated", R"({"_coins":35,"curr)"},
                                           DamageCase{"CutAfterKey", R"({"_coins":)"},
                                           DamageCase{"Garbage", std::string("\x89PNG\0\0\x1a", 7)},
                                           DamageCase{"WrongShape", "[35]"}, DamageCase{"Spaces", "   \n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFileTest, ARejectingOrThrowingReaderCountsAsDamage) {
    WriteFile(File(), R"({"_coins":35})");
    LogCapture log;
    // The JSON itself is valid here. The exception must not leave LoadRecordFile; its message goes
    // to the log and the file is set aside like any damaged one.
    EXPECT_EQ(LoadRecordFile(File(), [](const nlohmann::json&) -> bool { throw std::runtime_error("bad shape"); }),
              RecordLoad::KeptAside);
    EXPECT_TRUE(log.Contains("bad shape"));
    EXPECT_EQ(ReadTextFile(CorruptPath(File())), R"({"_coins":35})");
}

// A directory cannot be read as text, but it can be renamed. Setting it aside frees the path, so
// the save that follows can create a regular file there.
TEST_F(RecordFileTest, AFolderInPlaceOfTheFileIsReportedNotFatal) {
    fs::create_directory(File());
    LogCapture log;
    EXPECT_EQ(LoadRecordFile(File(), [](const nlohmann::json&) { return true; }), RecordLoad::KeptAside);
    EXPECT_FALSE(log.Empty());
    EXPECT_TRUE(SaveRecordFile(File(), nlohmann::ordered_json{{"_coins", 1}}));
    EXPECT_EQ(ReadTextFile(File()), R"({"_coins":1})");
}

TEST_F(RecordFileTest, EverySuccessfulSaveLeavesTheSameTextAsItsBackup) {
    ASSERT_TRUE(SaveRecordFile(File(), nlohmann::ordered_json{{"_coins", 35}}));
    EXPECT_EQ(ReadTextFile(BackupPath(File())), R"({"_coins":35})");
    SaveRecordFileInBackground(File(), nlohmann::ordered_json{{"_coins", 36}});
    // Without this wait the direct reads below could run before the background write has finished.
    WaitForRecordWrites();
    EXPECT_EQ(ReadTextFile(File()), R"({"_coins":36})");
    EXPECT_EQ(ReadTextFile(BackupPath(File())), R"({"_coins":36})");

    // A write that fails leaves the file and its backup as they were.
    {
        // The rename fails, so the value 1 must reach neither file; a backup updated ahead of the
        // main file would show up here.
        testsupport::FaultGuard fault({WriteStep::Rename, WriteFault::Fail});
        LogCapture quiet;
        EXPECT_FALSE(SaveRecordFile(File(), nlohmann::ordered_json{{"_coins", 1}}));
    }
    EXPECT_EQ(ReadTextFile(File()), R"({"_coins":36})");
    EXPECT_EQ(ReadTextFile(BackupPath(File())), R"({"_coins":36})");
}

// There is deliberately no wait between saving and loading: LoadRecordFile itself has to take
// account of writes still under way. Repeating it 20 times gives different timings a chance.
TEST_F(RecordFileTest, AReadSeesTheLatestSaveEvenWhileItIsStillBeingWritten) {
    for (int coins = 1; coins <= 20; ++coins) {
        SaveRecordFileInBackground(File(), nlohmann::ordered_json{{"_coins", coins}});
        // A new record starts at 100, outside the range 1 to 20, so one that was never filled
        // cannot pass.
        Record record;
        ASSERT_EQ(LoadRecordFile(File(), [&](const nlohmann::json& j) { return record.ReadOver(j); }), RecordLoad::Loaded);
        EXPECT_EQ(record.coins, coins);
    }
}

// A damaged file beside a good backup.
struct RestoreCase {
    const char* name;
    std::function<void(const fs::path&)> damage;  // none: the file is missing
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.name; }

class RestoreFromBackupTest : public RecordFileTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreFromBackupTest, ReadsTheBackupAndWritesTheFileBackFromIt) {
    // Saving through the real function creates the file and its backup together; only the file is
    // then removed or damaged.
    ASSERT_TRUE(SaveRecordFile(File(), nlohmann::ordered_json{{"_coins", 35}, {"currentLevelName", "Level_007"}}));
    const std::optional<std::string> good = ReadTextFile(File());
    std::optional<std::string> damaged;
    fs::remove(File());
    // An empty std::function converts to false, which is how the Missing case skips the damage and
    // leaves the file deleted.
    if (GetParam().damage) {
        GetParam().damage(File());
        // Stays empty for the Folder case, which has no text to compare. The checks at the end use
        // that to look for a directory instead.
        if (!fs::is_directory(File())) damaged = ReadTextFile(File());
    }

    Record record;
    LogCapture log;
    EXPECT_EQ(LoadRecordFile(File(), [&](const nlohmann::json& j) { return record.ReadOver(j); }), RecordLoad::Restored);
    EXPECT_EQ(record.coins, 35);
    EXPECT_EQ(record.level, "Level_007");
    EXPECT_TRUE(log.Contains("backup"));
    EXPECT_EQ(ReadTextFile(File()), good) << "written back";
    EXPECT_EQ(ReadTextFile(BackupPath(File())), good);
    // A missing file leaves nothing to set aside; damaged text must be kept exactly; a folder must
    // still be a folder under its new name.
    if (!GetParam().damage) {
        EXPECT_FALSE(fs::exists(CorruptPath(File())));
    } else if (damaged) {
        EXPECT_EQ(ReadTextFile(CorruptPath(File())), damaged);
    } else {
        EXPECT_TRUE(fs::is_directory(CorruptPath(File())));
    }

    Record again;
    // Loaded, not Restored: the first load repaired the main file, so the backup is no longer
    // needed.
    EXPECT_EQ(LoadRecordFile(File(), [&](const nlohmann::json& j) { return again.ReadOver(j); }), RecordLoad::Loaded);
    EXPECT_EQ(again.coins, 35);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, RestoreFromBackupTest,
    ::testing::Values(RestoreCase{"Truncated", [](const fs::path& f) { WriteFile(f, R"({"_coins":35,"curr)"); }},
                      RestoreCase{"Garbage", [](const fs::path& f) { WriteFile(f, std::string("\x89PNG\0\0\x1a", 7)); }},
                      RestoreCase{"Empty", [](const fs::path& f) { WriteFile(f, ""); }},
                      RestoreCase{"WrongShape", [](const fs::path& f) { WriteFile(f, "[35]"); }},
                      RestoreCase{"Folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
                      RestoreCase{"Missing", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFileTest, ADamagedBackupIsNoRescue) {
    WriteFile(File(), "{ damaged");
    // This backup is valid JSON but an array, so it gets past the parser and is refused by the
    // reader.
    WriteFile(BackupPath(File()), "[\"damaged too\"]");
    Record record;
    LogCapture log;
    EXPECT_EQ(LoadRecordFile(File(), [&](const nlohmann::json& j) { return record.ReadOver(j); }), RecordLoad::KeptAside);
    EXPECT_EQ(record.coins, 100);
    EXPECT_EQ(ReadTextFile(CorruptPath(File())), "{ damaged");
    EXPECT_FALSE(fs::exists(File()));

    fs::remove(BackupPath(File()));
    WriteFile(BackupPath(File()), "not json");
    // The main file was moved aside by the first load, so this time there is none. An unusable
    // backup then leaves the result at Missing, not KeptAside.
    EXPECT_EQ(LoadRecordFile(File(), [&](const nlohmann::json& j) { return record.ReadOver(j); }), RecordLoad::Missing);
    EXPECT_EQ(record.coins, 100);
}

}  // namespace
}  // namespace engine
