// The two save files: their exact form, damaged files, and writes that fail.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/RecordFile.h"
#include "progress/GameDataUtility.h"
#include "progress/LevelCompleteStarsProgressionData.h"

namespace {

using progress_test::ProgressFixture;

// Reads a reference file from the source tree named by LETTERLOOM_SOURCE_DIR. A file that can't be
// read gives a text unlike the "<missing>" of the fixture's Read, so a save that was never written
// can't compare equal to a reference that isn't there.
std::string Golden(const char* name) {
    return engine::ReadTextFile(std::filesystem::path(LETTERLOOM_SOURCE_DIR) / "tests/progress/golden" / name)
        .value_or("<missing golden file>");
}

// Economy is copied, changed in one field and set back whole, which leaves the sample's other
// economy values as they were. The 70 matches the "<HintPrice>k__BackingField":70 in the damaged
// texts below, so this serves as the expected change wherever that one key is readable.
void SetHintPriceTo70(GameData& data) {
    EconomySettings economy = data.Economy();
    economy.HintPrice = 70;
    data.SetEconomy(economy);
}

// These values are tied to golden/gamedata.json, which a save of this record must match byte for
// byte; a change here needs the same change there. Several tests also check single numbers
// directly: 180 coins, 2 hints, 1 freeze hint and 9 for the arcade level.
void FillSample(GameData& data) {
    data.Rewards().SetHiddenWordsFound({"OWL", "BAT"});
    data.Classic().SetGameLevelsNames({"Level_1", "Level_2", "Level_10"});
    data.Classic().SetLevelsCompleted(4);
    EconomySettings economy = data.Economy();
    economy.NumberOfcoinsToRewardWhenMultiplayerMatchIsWon = 60;
    economy.CoinsToPlayMultyplayer = 40;
    data.SetEconomy(economy);
    data.Classic().SetCurrentLevelName("Level_10");
    data.Rewards().SetStarsOwned(37);
    data.Rewards().SetLevelCompleteStarsProgressionData(&LevelCompleteStarsProgressionData::Shared());
    data.Wallet().SetCoins(180);
    data.Wallet().SetNumberOfHints(2);
    data.Wallet().SetNumberOfFreezeHints(1);
    data.Modes().SetMaxLevelReachedInArcadeMode(9);
}

// Tied to golden/levelData.json in the same way. The table reads O W over L X, and each word lists
// its cells as row and column: {0,0},{0,1} gives "OW" and {1,0},{1,1} gives "LX". Letters and
// words must agree, because a level whose words don't fit its table is refused on loading.
void FillSample(GameplayData& data) {
    LetterTable table(2, 2);
    table(0, 0) = u'O';
    table(0, 1) = u'W';
    table(1, 0) = u'L';
    table(1, 1) = u'X';
    data.Init("Level_2", table,
              {LevelWord({{0, 0}, {0, 1}}, "OW", WordStatus::Visibile), LevelWord({{1, 0}, {1, 1}}, "LX", WordStatus::Hidden)},
              "Birds", 0);
    // Has to follow Init, since it passes the record's own first word, "OW". That leaves one word
    // found and one still hidden.
    data.UsedDidFoundAWord(data.Words[0]);
    // 0.5, 0.25 and 1.0 are exact in binary floating point, so their text form doesn't hang on
    // rounding. This is the single colour that the read test counts in ColorsUsed.
    data.ColorUsed(engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
}

using SaveFiles = ProgressFixture;

// Saves both samples twice, first directly and then in the background, and holds each result
// against the same reference files, so the two ways of saving can't drift apart in form.
TEST_F(SaveFiles, WriteTheGoldenFilesByteForByte) {
    GameData player;
    FillSample(player);
    GameplayData level;
    FillSample(level);
    ASSERT_TRUE(GameDataUtility::SaveGameData(player));
    ASSERT_TRUE(GameDataUtility::SaveLevelData(level));
    EXPECT_EQ(Read(DataFile("gamedata.json")), Golden("gamedata.json"));
    EXPECT_EQ(Read(DataFile("levelData.json")), Golden("levelData.json"));
    // One save is enough to produce the backup, and it holds the text just saved rather than the
    // text before it.
    EXPECT_EQ(Read(DataFile("gamedata.json.bak")), Golden("gamedata.json")) << "the last good copy";
    EXPECT_EQ(Read(DataFile("levelData.json.bak")), Golden("levelData.json"));

    // Saves made during play write the same bytes.
    GameDataUtility::SaveGameDataInBackground(player);
    GameDataUtility::SaveLevelDataInBackground(level);
    // The background saves may still be writing when their calls return. Waiting here keeps the
    // reads below from meeting a half-done write, and keeps a late write from landing after the
    // fixture has switched the data folder back.
    GameDataUtility::WaitForSaves();
    EXPECT_EQ(Read(DataFile("gamedata.json")), Golden("gamedata.json"));
    EXPECT_EQ(Read(DataFile("levelData.json")), Golden("levelData.json"));
}

// Loads into new records and writes them out as text again. Equality with the file shows that no
// key is lost, added or reordered on the way through; the getters below then show that the values
// also reach the accessors the game uses.
TEST_F(SaveFiles, ReadTheGoldenFilesBackToTheSameRecords) {
    testsupport::WriteFile(DataFile("gamedata.json"), Golden("gamedata.json"));
    testsupport::WriteFile(DataFile("levelData.json"), Golden("levelData.json"));
    GameData player;
    GameplayData level;
    EXPECT_EQ(GameDataUtility::LoadGameDataFromJSON(player), engine::RecordLoad::Loaded);
    EXPECT_EQ(GameDataUtility::LoadGamePlayDataFromJSON(level), engine::RecordLoad::Loaded);
    EXPECT_EQ(player.ToJsonText(), Golden("gamedata.json"));
    EXPECT_EQ(level.ToJsonText(), Golden("levelData.json"));
    EXPECT_EQ(player.Wallet().NumberOfHints(), 2);
    EXPECT_EQ(player.Wallet().NumberOfFreezeHints(), 1);
    EXPECT_EQ(player.Modes().MaxLevelReachedInArcadeMode(), 9);
    EXPECT_EQ(level.ColorsUsed.size(), 1u);
    EXPECT_FALSE(Exists(DataFile("gamedata.json.corrupt")));
}

// Files written before the free hints, freezes and arcade best were saved
// lack those keys: they read as before and keep the values held.
TEST_F(SaveFiles, AnOlderFileWithoutTheSavedRewardsReadsAsBefore) {
    testsupport::WriteFile(DataFile("gamedata.json"), Golden("gamedata-before-saved-rewards.json"));
    GameData player;
    // 4, 3 and 6 differ from the 2, 1 and 9 of the sample, so a value taken from the wrong place
    // would show. The 180 coins checked after the load come from the file and prove that it was
    // read.
    player.Wallet().SetNumberOfHints(4);
    player.Wallet().SetNumberOfFreezeHints(3);
    player.Modes().SetMaxLevelReachedInArcadeMode(6);
    ASSERT_EQ(GameDataUtility::LoadGameDataFromJSON(player), engine::RecordLoad::Loaded);
    EXPECT_EQ(player.Wallet().Coins(), 180);
    EXPECT_EQ(player.Wallet().NumberOfHints(), 4);
    EXPECT_EQ(player.Wallet().NumberOfFreezeHints(), 3);
    EXPECT_EQ(player.Modes().MaxLevelReachedInArcadeMode(), 6);
    EXPECT_FALSE(Exists(DataFile("gamedata.json.corrupt")));

    // Saved again, it gains the keys after "_coins".
    ASSERT_TRUE(GameDataUtility::SaveGameData(player));
    const std::string text = Read(DataFile("gamedata.json"));
    // The searched text ends with the closing brace, so it fixes the order of the three keys after
    // "_coins" and also that nothing follows them.
    EXPECT_NE(text.find(R"("_coins":180,"_numberOfHintsAvailable":4,"_numberOfFreezeHintsAvailable":3,"<MaxLevelReachedInArcadeMode>k__BackingField":6})"),
              std::string::npos)
        << text;
}

// The data folder is new for each test, so there is neither a save file nor a backup to fall back
// on. Missing is then the answer for both, and what the records held before stays.
TEST_F(SaveFiles, MissingFilesLeaveTheRecordsAsTheyAre) {
    GameData player;
    FillSample(player);
    GameplayData level;
    FillSample(level);
    const std::string playerBefore = player.ToJsonText(), levelBefore = level.ToJsonText();
    EXPECT_EQ(GameDataUtility::LoadGameDataFromJSON(player), engine::RecordLoad::Missing);
    EXPECT_EQ(GameDataUtility::LoadGamePlayDataFromJSON(level), engine::RecordLoad::Missing);
    EXPECT_EQ(player.ToJsonText(), playerBefore);
    EXPECT_EQ(level.ToJsonText(), levelBefore);
}

// A damaged "gamedata.json" read over the sample record.
struct DamagedFile {
    const char* name;
    // A std::string rather than a C string, because one of the texts begins with a zero byte.
    std::string text;
    engine::RecordLoad expectedLoad;
    std::function<void(GameData&)> expectedChange;  // on the sample; none for no change
    // Looked at only when the load says Loaded. Rows that expect KeptAside leave it false, and the
    // test checks the moved file for them instead.
    bool copyKeptAside;                             // used, with a copy kept aside
};

// Found by gtest through the type's namespace, so a failing case is reported by its name instead
// of a dump of the struct's bytes.
void PrintTo(const DamagedFile& c, std::ostream* out) { *out << c.name; }

class DamagedGameData : public ProgressFixture, public ::testing::WithParamInterface<DamagedFile> {};

// Fills two equal samples, reads the damaged file over one and applies the expected change to the
// other, then compares their full text. A value that was wrongly taken or wrongly dropped shows up
// without being listed. No save comes before the load, so there is no backup and the values kept
// are those of the record.
TEST_P(DamagedGameData, KeepsTheOtherValuesAndTheDamagedFile) {
    const DamagedFile& c = GetParam();
    testsupport::WriteFile(DataFile("levelData.json"), Golden("levelData.json"));
    testsupport::WriteFile(DataFile("gamedata.json"), c.text);
    GameData read, expected;
    FillSample(read);
    FillSample(expected);
    // Rows with nullptr give an empty function, which tests false: the record must then come
    // through unchanged.
    if (c.expectedChange) c.expectedChange(expected);

    EXPECT_EQ(GameDataUtility::LoadGameDataFromJSON(read), c.expectedLoad);
    EXPECT_EQ(read.ToJsonText(), expected.ToJsonText());
    EXPECT_EQ(read.Wallet().NumberOfHints(), 2);
    // A file that can't be read as a JSON object is moved, not copied: its old place is empty and
    // the exact bytes are under the .corrupt name. A file that is only partly bad stays where it
    // is, and gets a copy if a value had to be skipped.
    if (c.expectedLoad == engine::RecordLoad::KeptAside) {
        EXPECT_FALSE(Exists(DataFile("gamedata.json")));
        EXPECT_EQ(Read(DataFile("gamedata.json.corrupt")), c.text);
    } else {
        EXPECT_EQ(Read(DataFile("gamedata.json")), c.text);
        EXPECT_EQ(Exists(DataFile("gamedata.json.corrupt")), c.copyKeptAside);
        if (c.copyKeptAside) {
            EXPECT_EQ(Read(DataFile("gamedata.json.corrupt")), c.text);
        }
    }
    EXPECT_EQ(Read(DataFile("levelData.json")), Golden("levelData.json")) << "the other file is never touched";

    ASSERT_TRUE(GameDataUtility::SaveGameData(read)) << "the next save writes a fresh file";
    // Covers both outcomes above: the save has to work where the file was moved away and also
    // where the damaged one is still in place.
    EXPECT_EQ(Read(DataFile("gamedata.json")), read.ToJsonText());
}

// Missing and unknown keys are no damage, so those rows expect no copy. In WrongValueTypes "lots"
// leaves the 180 coins, 1.5 leaves the 37 stars, and one number among the level names rejects the
// whole list; only the price of 70 is taken. In NumbersOutOfRange, -2147483649 is one below the
// lowest 32-bit integer. BinaryNoise passes its length of 4 because the text would otherwise end
// at its leading zero byte.
INSTANTIATE_TEST_SUITE_P(
    SaveFiles, DamagedGameData,
    ::testing::Values(
        DamagedFile{"LacksKeys", R"({"_coins":999})", engine::RecordLoad::Loaded,
                    [](GameData& d) { d.Wallet().SetCoins(999); }, false},
        DamagedFile{"UnknownKeys", R"({"<HintPrice>k__BackingField":70,"keyOfANewerVersion":[1,{"a":2}]})",
                    engine::RecordLoad::Loaded, SetHintPriceTo70, false},
        DamagedFile{"WrongValueTypes",
                    R"({"_coins":"lots","gameLevelsNames":["Level_1",2],"currentLevelName":5,"starsOwned":1.5,)"
                    R"("<LevelsCompleted>k__BackingField":true,"<HintPrice>k__BackingField":70,)"
                    R"("levelCompleteStarsProgressionData":7,"currentSelectedCategory":{"id":3}})",
                    engine::RecordLoad::Loaded, SetHintPriceTo70, true},
        DamagedFile{"NumbersOutOfRange", R"({"_coins":99999999999,"starsOwned":-2147483649,"<HintPrice>k__BackingField":70})",
                    engine::RecordLoad::Loaded, SetHintPriceTo70, true},
        DamagedFile{"Truncated", Golden("gamedata.json").substr(0, 200), engine::RecordLoad::KeptAside, nullptr, false},
        DamagedFile{"NotJson", "coins = 180\nlevel = 10\n", engine::RecordLoad::KeptAside, nullptr, false},
        DamagedFile{"BinaryNoise", std::string("\0\xFF\x01{", 4), engine::RecordLoad::KeptAside, nullptr, false},
        DamagedFile{"Empty", "", engine::RecordLoad::KeptAside, nullptr, false},
        DamagedFile{"NotAnObject", "[180,10]", engine::RecordLoad::KeptAside, nullptr, false}));

// The level file follows the same rules with one difference: values of the wrong type are skipped
// and the file counts as Loaded, but no copy is kept aside, unlike for the player file.
TEST_F(SaveFiles, DamagedLevelDataKeepsTheLevelAndTheOtherFile) {
    const struct {
        const char* name;
        std::string text;
        engine::RecordLoad expected;
    } cases[] = {
        {"Truncated", Golden("levelData.json").substr(0, 150), engine::RecordLoad::KeptAside},
        {"NotJson", "<html>", engine::RecordLoad::KeptAside},
        {"WrongValueTypes", R"({"levelName":7,"<StarsGained>k__BackingField":"x","<WordsFound>k__BackingField":{}})",
         engine::RecordLoad::Loaded},
    };
    for (const auto& c : cases) {
        testsupport::WriteFile(DataFile("gamedata.json"), Golden("gamedata.json"));
        testsupport::WriteFile(DataFile("levelData.json"), c.text);
        GameplayData level;
        FillSample(level);
        const std::string before = level.ToJsonText();
        EXPECT_EQ(GameDataUtility::LoadGamePlayDataFromJSON(level), c.expected) << c.name;
        EXPECT_EQ(level.ToJsonText(), before) << c.name;
        EXPECT_EQ(Exists(DataFile("levelData.json.corrupt")), c.expected == engine::RecordLoad::KeptAside) << c.name;
        EXPECT_EQ(Read(DataFile("gamedata.json")), Golden("gamedata.json")) << c.name;
        // The copy from this case would otherwise still be there for the next one, and the last
        // case expects none. Removing a file that doesn't exist is no error.
        std::filesystem::remove(DataFile("levelData.json.corrupt"));
    }
}

// Ways a save file is found damaged, with what a player record or level
// reads from it.
struct Damage {
    const char* name;
    // Expects nothing at the path: create_directories can't make a folder where a file of that
    // name stands, so callers delete the old file first.
    std::function<void(const std::filesystem::path&)> apply;
};

// The lambda holds its own copy of the text, since it is called after this function has returned.
// Garbage gives its length, 9, to keep the leading zero byte. The folder form has an entry inside,
// so it is not empty and only remove_all can delete it.
std::vector<Damage> DamagedForms(const char* golden) {
    const std::string text = Golden(golden);
    return {
        {"Truncated", [text](const std::filesystem::path& f) { testsupport::WriteFile(f, text.substr(0, text.size() / 2)); }},
        {"Garbage", [](const std::filesystem::path& f) { testsupport::WriteFile(f, std::string("\0\xFF\x01{coins", 9)); }},
        {"Folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "inside"); }},
    };
}

// The caller reads damagedText before the load. When it is empty the damaged form was a folder,
// which has no text to compare, so it is enough that a folder now stands under the .corrupt name.
void ExpectKeptAside(const std::filesystem::path& file, const std::optional<std::string>& damagedText,
                     const std::string& what) {
    const std::filesystem::path aside = engine::CorruptPath(file);
    if (damagedText) {
        EXPECT_EQ(engine::ReadTextFile(aside), damagedText) << what;
    } else {
        EXPECT_TRUE(std::filesystem::is_directory(aside)) << what;
    }
}

// Runs each form of damage against each of the two files. The load must fill the record from the
// backup, put the good bytes back in the main file and keep the damaged form aside.
TEST_F(SaveFiles, DamagedFilesAreReadFromTheirBackupAndWrittenBack) {
    GameData player;
    FillSample(player);
    GameplayData level;
    FillSample(level);
    struct File {
        const char* name;
        // Each call starts from a new record, so equality with the sample has to come from what
        // was read and not from values already held.
        std::function<engine::RecordLoad()> load;  // into a fresh record, checked against the sample
    };
    const std::vector<File> files = {
        {"gamedata.json",
         [&] {
             GameData readPlayer;
             const engine::RecordLoad result = GameDataUtility::LoadGameDataFromJSON(readPlayer);
             EXPECT_EQ(readPlayer.ToJsonText(), player.ToJsonText());
             return result;
         }},
        {"levelData.json",
         [&] {
             GameplayData readLevel;
             const engine::RecordLoad result = GameDataUtility::LoadGamePlayDataFromJSON(readLevel);
             EXPECT_EQ(readLevel.ToJsonText(), level.ToJsonText());
             return result;
         }},
    };
    for (const File& file : files) {
        for (const Damage& damage : DamagedForms(file.name)) {
            const std::string what = std::string(file.name) + " " + damage.name;
            // Saved again in every pass, which renews the main file and its backup after the
            // damage of the pass before.
            ASSERT_TRUE(GameDataUtility::SaveGameData(player));
            ASSERT_TRUE(GameDataUtility::SaveLevelData(level));
            const std::string good = Read(DataFile(file.name));
            std::filesystem::remove(DataFile(file.name));
            damage.apply(DataFile(file.name));
            // Must be read before the load, which moves the damaged form away and writes the good
            // text in its place.
            const std::optional<std::string> damagedText = engine::ReadTextFile(DataFile(file.name));

            EXPECT_EQ(file.load(), engine::RecordLoad::Restored) << what;
            EXPECT_EQ(Read(DataFile(file.name)), good) << what;
            ExpectKeptAside(DataFile(file.name), damagedText, what);
            // remove_all because the copy may be a folder with something in it. The next pass then
            // starts with none.
            std::filesystem::remove_all(engine::CorruptPath(DataFile(file.name)));
        }
    }
}

// The file is valid JSON with some bad values, so it is mended value by value and the result is
// Loaded, not Restored. Reading into a new record, "lots" gives way to the backup's 180 coins, and
// the 37 stars, a key the damaged text lacks, come from the backup too.
TEST_F(SaveFiles, ValuesOfTheWrongTypeAreTakenFromTheBackup) {
    GameData saved;
    FillSample(saved);
    ASSERT_TRUE(GameDataUtility::SaveGameData(saved));
    const std::string damaged = R"({"_coins":"lots","<LevelsCompleted>k__BackingField":true,"currentLevelName":5,)"
                                R"("gameLevelsNames":{"a":1},"<HintPrice>k__BackingField":70})";
    testsupport::WriteFile(DataFile("gamedata.json"), damaged);

    GameData read;
    GameData expected;
    FillSample(expected);
    SetHintPriceTo70(expected);  // the good value of the damaged file still wins
    EXPECT_EQ(GameDataUtility::LoadGameDataFromJSON(read), engine::RecordLoad::Loaded);
    EXPECT_EQ(read.ToJsonText(), expected.ToJsonText());
    EXPECT_EQ(Read(DataFile("gamedata.json.corrupt")), damaged);
}

// No backup either: the level in play is not given up for the first level.
TEST_F(SaveFiles, AnUnusablePlayerRecordTakesTheCurrentLevelFromTheLevelInPlay) {
    std::vector<Damage> forms = DamagedForms("gamedata.json");
    // Unlike the other forms this one is a readable object, so it isn't rejected as a whole; only
    // the two values that tell the player's place are unusable. The outcome has to be the same.
    forms.push_back({"WrongTypes", [](const std::filesystem::path& f) {
                         testsupport::WriteFile(f, R"({"currentLevelName":5,"<LevelsCompleted>k__BackingField":"x"})");
                     }});
    struct Start {
        const char* currentLevel;
        std::int32_t levelsCompleted;
        const char* expectedLevel;
        std::int32_t expectedCompleted;
    };
    // The level file names "Level_2", the second of the three level names set below, so a record
    // without a usable current level moves to it and its count goes from 1 to 2. "Level_10" is a
    // known name, so it stands with its count of 3.
    const std::vector<Start> starts = {
        {"", 1, "Level_2", 2},            // a fresh launch
        {"Forgotten", 1, "Level_2", 2},   // a name of no level
        {"Level_10", 3, "Level_10", 3},   // what the process already plays stands
    };
    for (const Damage& damage : forms) {
        for (const Start& start : starts) {
            const std::string what = std::string(damage.name) + " from \"" + start.currentLevel + "\"";
            testsupport::WriteFile(DataFile("levelData.json"), Golden("levelData.json"));  // "Level_2"
            // remove_all, because the pass before may have left a folder here. The backup goes
            // too, or the load could recover from it and never turn to the level file.
            std::filesystem::remove_all(DataFile("gamedata.json"));
            std::filesystem::remove_all(DataFile("gamedata.json.bak"));
            damage.apply(DataFile("gamedata.json"));
            GameData read;
            // The names go in before the load: they are what separates "Level_10", a level of the
            // game, from "Forgotten", which is none.
            read.Classic().SetGameLevelsNames({"Level_1", "Level_2", "Level_10"});
            read.Classic().SetCurrentLevelName(start.currentLevel);
            read.Classic().SetLevelsCompleted(start.levelsCompleted);

            // The result is left unchecked because it depends on the form: some are rejected
            // whole, while WrongTypes is a readable object.
            GameDataUtility::LoadGameDataFromJSON(read);
            EXPECT_EQ(read.Classic().currentLevelName(), start.expectedLevel) << what;
            EXPECT_EQ(read.Classic().LevelsCompleted(), start.expectedCompleted) << what;
            EXPECT_EQ(Read(DataFile("levelData.json")), Golden("levelData.json")) << what;
        }
    }
}

struct WriteFailure {
    engine::WriteStep step;
    engine::WriteFault fault;
};

void PrintTo(const WriteFailure& c, std::ostream* out) {
    *out << engine::WriteStepName(c.step) << (c.fault == engine::WriteFault::Fail ? " fails" : " crashes");
}

class FailedSave : public ProgressFixture, public ::testing::WithParamInterface<WriteFailure> {};

// Starts from two good saves, then lets the same fault hit a save of the player file and a save of
// the level file. After each one, the file not being saved must be unchanged and the saved one
// must hold its old or its new text in full. A last save without a fault shows that nothing
// lasting is left behind.
TEST_P(FailedSave, NeverHarmsTheOtherFileNorLosesTheSavedOne) {
    GameData player;
    FillSample(player);
    GameplayData level;
    FillSample(level);
    ASSERT_TRUE(GameDataUtility::SaveGameData(player));
    ASSERT_TRUE(GameDataUtility::SaveLevelData(level));
    const std::string oldPlayer = Read(DataFile("gamedata.json")), oldLevel = Read(DataFile("levelData.json"));

    // Both records are changed so that old and new text differ; otherwise the checks couldn't tell
    // which of them is on disk.
    player.Wallet().SetCoins(5);
    level.levelName = "Level_3";
    // The count runs on across writes and tests, so only the difference means anything.
    const std::uint64_t failuresBefore = engine::FailedWriteCount();
    engine::SetWriteFaultForTesting(engine::WriteFaultPlan{GetParam().step, GetParam().fault});
    const bool savedPlayer = GameDataUtility::SaveGameData(player);
    // Cleared straight after the one save it is meant for, so that later writes aren't hit.
    // TearDown clears it again for a test that ends early.
    engine::SetWriteFaultForTesting(std::nullopt);
    // A failed write is counted (the player is told of it); a write cut short by a crash has no one to tell.
    EXPECT_EQ(engine::FailedWriteCount() - failuresBefore, GetParam().fault == engine::WriteFault::Fail ? 1u : 0u);
    EXPECT_EQ(Read(DataFile("levelData.json")), oldLevel);
    const std::string playerNow = Read(DataFile("gamedata.json"));
    // A failed step puts the old text back; a crash after the rename (or a failed
    // final folder sync) may leave the new one. Never anything else.
    if (!savedPlayer && GetParam().fault == engine::WriteFault::Fail && GetParam().step != engine::WriteStep::SyncFolder) {
        EXPECT_EQ(playerNow, oldPlayer);
    } else {
        EXPECT_TRUE(playerNow == oldPlayer || playerNow == player.ToJsonText()) << playerNow;
    }

    engine::SetWriteFaultForTesting(engine::WriteFaultPlan{GetParam().step, GetParam().fault});
    // The result isn't checked, since it varies with the step; what counts is the text found in
    // the two files.
    GameDataUtility::SaveLevelData(level);
    engine::SetWriteFaultForTesting(std::nullopt);
    EXPECT_EQ(Read(DataFile("gamedata.json")), playerNow);
    const std::string levelNow = Read(DataFile("levelData.json"));
    EXPECT_TRUE(levelNow == oldLevel || levelNow == level.ToJsonText()) << levelNow;

    GameData reread;
    // Loaded, not Restored or KeptAside: the main file itself is whole after the fault, without
    // help from the backup.
    EXPECT_EQ(GameDataUtility::LoadGameDataFromJSON(reread), engine::RecordLoad::Loaded);
    const std::uint64_t failuresAfter = engine::FailedWriteCount();
    ASSERT_TRUE(GameDataUtility::SaveGameData(player)) << "the write after a failed one succeeds";
    EXPECT_EQ(Read(DataFile("gamedata.json")), player.ToJsonText());
    EXPECT_EQ(engine::FailedWriteCount(), failuresAfter) << "a write that succeeds is no failure";
}

// Pairs every step with both faults, giving two cases for each step. Steps are made by casting 0
// up to kWriteStepCount - 1, so the WriteStep values must run from 0 without gaps for a new one to
// be covered.
std::vector<WriteFailure> AllWriteFailures() {
    std::vector<WriteFailure> all;
    for (int step = 0; step < engine::kWriteStepCount; ++step)
        for (auto fault : {engine::WriteFault::Fail, engine::WriteFault::Crash})
            all.push_back({static_cast<engine::WriteStep>(step), fault});
    return all;
}

INSTANTIATE_TEST_SUITE_P(SaveFiles, FailedSave, ::testing::ValuesIn(AllWriteFailures()));

}  // namespace
