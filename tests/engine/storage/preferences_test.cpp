/*
 * Drives a key-value store that lives in one JSON file, covering typed reads with defaults, saving
 * on change, nested batches, failed writes and damaged files. To see what reached the disk, the
 * tests build a second store on the same path and compare what it loads with the first one's
 * memory. Write failures are staged by a FaultGuard that lasts until its block ends, so the
 * position of the braces decides which writes fail. The shared-store test also moves the
 * process-wide data folder and puts it back at the end.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/RecordFile.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WriteFaultGuard.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::FaultGuard;
using testsupport::LogCapture;
using testsupport::TempFolder;
using testsupport::WriteFile;

// GoogleTest builds a new fixture object for each test, so no test sees another's folder. File()
// names a path without creating it; the file appears when a store or the test writes it.
class PreferencesTest : public ::testing::Test {
protected:
    fs::path File() const { return temp_ / "prefs.json"; }
    TempFolder temp_;
};

TEST_F(PreferencesTest, AbsentKeysReadAsDefaults) {
    Preferences prefs(File());
    EXPECT_EQ(prefs.GetInt("FirstStart"), 0);
    EXPECT_EQ(prefs.GetString("UserNickname"), "");
    EXPECT_EQ(prefs.GetFloat("MusicVolume"), 0.0f);
    EXPECT_EQ(prefs.GetInt("FirstStart", 7), 7);
    EXPECT_EQ(prefs.GetString("UserNickname", "Guest"), "Guest");
    EXPECT_FALSE(prefs.HasKey("FirstStart"));
    EXPECT_FALSE(fs::exists(File())) << "reading alone writes nothing";
}

TEST_F(PreferencesTest, ValuesSurviveAReloadWithTheirTypes) {
    // Quotes, a newline, a tab and a backslash need JSON escapes, while the two-byte and four-byte
    // UTF-8 characters must come back byte for byte.
    const std::string awkward = "Lu\xC3\xADsa \"the fox\"\n\t\\ \xF0\x9F\xA6\x8A";
    {
        Preferences prefs(File());
        prefs.SetInt("FirstStart", 1);
        prefs.SetInt("MiltiplayerLossInARaw", -3);
        prefs.SetInt("max", INT_MAX);
        prefs.SetInt("min", INT_MIN);
        prefs.SetString("UserNickname", awkward);
        prefs.SetString("BotName", "");
        prefs.SetFloat("MusicVolume", 0.1f);
        // A whole-valued float has to stay a float in the file. Saved as a bare 3 it would load as
        // an integer, and the GetInt check below would read 3 instead of 0.
        prefs.SetFloat("whole", 3.0f);
        prefs.SetString("", "empty key");
    }
    Preferences reloaded(File());
    EXPECT_EQ(reloaded.GetInt("FirstStart"), 1);
    EXPECT_EQ(reloaded.GetInt("MiltiplayerLossInARaw"), -3);
    EXPECT_EQ(reloaded.GetInt("max"), INT_MAX);
    EXPECT_EQ(reloaded.GetInt("min"), INT_MIN);
    EXPECT_EQ(reloaded.GetString("UserNickname"), awkward);
    EXPECT_TRUE(reloaded.HasKey("BotName"));
    EXPECT_EQ(reloaded.GetString("BotName", "unused"), "");
    // Exact equality is intended: a float widens to a double without loss, so a number text that
    // restores the double restores the float too.
    EXPECT_EQ(reloaded.GetFloat("MusicVolume"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("whole"), 3.0f);
    EXPECT_EQ(reloaded.GetInt("whole"), 0) << "a float is not an integer";
    EXPECT_EQ(reloaded.GetString(""), "empty key");
}

TEST_F(PreferencesTest, AKeyHoldsOneTypeAndOtherReadsGiveTheDefault) {
    Preferences prefs(File());
    prefs.SetString("Day_key", "12");
    // The default of -1 tells a refused read apart from a text "12" parsed as a number.
    EXPECT_EQ(prefs.GetInt("Day_key", -1), -1);
    prefs.SetInt("Day_key", 12);
    EXPECT_EQ(prefs.GetString("Day_key", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("Day_key"), 12.0f) << "integers widen to floats";
    EXPECT_EQ(Preferences(File()).GetInt("Day_key"), 12);
}

TEST_F(PreferencesTest, EveryChangeIsOnDiskAtOnce) {
    Preferences prefs(File());
    // Builds a new store on every call, so it reports the file as it is at that moment, not the
    // memory of prefs.
    auto onDisk = [this] { return Preferences(File()).Snapshot(); };

    prefs.SetInt("TutorialCompleted", 1);
    EXPECT_EQ(onDisk(), prefs.Snapshot());
    prefs.SetString("UserNickname", "Ada");
    prefs.DeleteKey("TutorialCompleted");
    // One inner pair whose first item is a string makes nlohmann build an object with one key.
    // Comparing the whole object also proves that the deletion was written.
    EXPECT_EQ(onDisk(), (nlohmann::ordered_json{{"UserNickname", "Ada"}}));
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}

TEST_F(PreferencesTest, ABatchWritesItsChangesOnceWhenTheLastBatchEnds) {
    Preferences prefs(File());
    prefs.SetInt("FirstStart", 1);
    auto onDisk = [this] { return Preferences(File()).Snapshot(); };
    {
        Preferences::WriteBatch outer(prefs);
        prefs.SetInt("FirstStart", 2);
        {
            // Batches nest: when this inner one ends, the outer is still open, so neither the new
            // name nor the deletion may reach the file yet.
            Preferences::WriteBatch inner(prefs);
            prefs.SetString("UserNickname", "Ada");
            prefs.DeleteKey("FirstStart");
        }
        EXPECT_EQ(onDisk(), (nlohmann::ordered_json{{"FirstStart", 1}})) << "still inside the outer batch";
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        EXPECT_EQ(prefs.GetString("UserNickname"), "Ada");  // reads see the change at once
    }
    // The end of the outer batch writes the final state. The value 2 set for FirstStart is absent
    // because the deletion came later in the same batch.
    EXPECT_EQ(onDisk(), (nlohmann::ordered_json{{"UserNickname", "Ada"}}));
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}

TEST_F(PreferencesTest, SaveInsideABatchWritesAndAFailedBatchWriteStaysPending) {
    Preferences prefs(File());
    {
        Preferences::WriteBatch batch(prefs);
        prefs.SetInt("MusicOn", 1);
        EXPECT_TRUE(prefs.Save());  // an explicit save is not held back
        EXPECT_EQ(Preferences(File()).GetInt("MusicOn"), 1);
    }
    {
        // The guard must outlive the batch below, because the held-back write runs when the batch
        // is destroyed. That is why the batch has a block of its own.
        FaultGuard guard({WriteStep::Rename, WriteFault::Fail});
        LogCapture log;
        {
            Preferences::WriteBatch batch(prefs);
            prefs.SetInt("MusicOn", 0);
        }
        // A failure at the end of a batch has no return value to report it, so the unsaved flag is
        // how a caller learns of it.
        EXPECT_TRUE(prefs.HasUnsavedChanges());
    }
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(File()).GetInt("MusicOn"), 0);
}

TEST_F(PreferencesTest, UnchangedValuesAndAbsentKeysWriteNothing) {
    Preferences prefs(File());
    // This write has to succeed before the guard starts, so that nothing is pending when the calls
    // without effect are made.
    prefs.SetInt("switchVibration", 1);
    // Any write now would fail and leave a pending change behind.
    FaultGuard guard({WriteStep::CreateTemp, WriteFault::Fail});
    LogCapture log;
    prefs.SetInt("switchVibration", 1);
    prefs.DeleteKey("never-set");
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_TRUE(log.Empty());
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheChangeAndSaveRetries) {
    Preferences prefs(File());
    prefs.SetInt("NumOfLevelPassed", 2);
    {
        // Failing at the rename leaves the existing file untouched: memory holds 3 while a fresh
        // store still reads 2. The fault covers both the write made by SetInt and the explicit
        // Save.
        FaultGuard guard({WriteStep::Rename, WriteFault::Fail});
        LogCapture log;
        prefs.SetInt("NumOfLevelPassed", 3);
        EXPECT_TRUE(log.Contains("cannot write"));
        EXPECT_EQ(prefs.GetInt("NumOfLevelPassed"), 3);
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(Preferences(File()).GetInt("NumOfLevelPassed"), 2);
    }
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(Preferences(File()).GetInt("NumOfLevelPassed"), 3);
}

TEST_F(PreferencesTest, DeleteAllClearsTheStoreButNoOtherFile) {
    WriteFile(temp_ / "gamedata.json", R"({"_coins":40})");
    Preferences prefs(File());
    prefs.SetInt("FirstStart", 1);
    prefs.SetString("UserNickname", "Ada");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("FirstStart"));
    EXPECT_EQ(Preferences(File()).Snapshot(), nlohmann::ordered_json::object());
    EXPECT_EQ(ReadTextFile(temp_ / "gamedata.json"), R"({"_coins":40})");
}

TEST_F(PreferencesTest, NonFiniteFloatsAreRefused) {
    Preferences prefs(File());
    prefs.SetFloat("SoundVolume", 0.5f);
    LogCapture log;
    // JSON has no form for NaN or infinity, and nlohmann writes them as null, which a later load
    // would drop. Refusing the value keeps the earlier 0.5.
    prefs.SetFloat("SoundVolume", std::nanf(""));
    prefs.SetFloat("SoundVolume", INFINITY);
    EXPECT_EQ(prefs.GetFloat("SoundVolume"), 0.5f);
    EXPECT_TRUE(log.Contains("non-finite"));
}

// Adds a parameter to the fixture: the content of one damaged file. It is a std::string so that
// the content may include zero bytes.
class CorruptPreferencesTest : public PreferencesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CorruptPreferencesTest, FileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string& damaged = GetParam();
    // An older set-aside file is already in the way, so the store has to replace it rather than
    // fail or keep the old one.
    WriteFile(CorruptPath(File()), "an older damaged file");
    WriteFile(temp_ / "gamedata.json", R"({"_coins":40})");
    WriteFile(File(), damaged);

    LogCapture log;
    Preferences prefs(File());
    EXPECT_EQ(prefs.Snapshot(), nlohmann::ordered_json::object());
    EXPECT_TRUE(log.Contains("prefs.json"));
    EXPECT_EQ(ReadTextFile(CorruptPath(File())), damaged) << "kept byte for byte, replacing the older one";
    // The damaged file is moved, not copied, which leaves the path free for the first new write
    // below.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(ReadTextFile(temp_ / "gamedata.json"), R"({"_coins":40})");

    prefs.SetInt("FirstStart", 1);
    EXPECT_EQ(Preferences(File()).GetInt("FirstStart"), 1);
}

// The list holds broken syntax and also well-formed JSON whose top level is not an object, such as
// an array. The binary case passes its length of 4, since a plain literal would end at its leading
// zero byte.
INSTANTIATE_TEST_SUITE_P(Damage, CorruptPreferencesTest,
                         ::testing::Values("", "{", R"({"FirstStart":1,"UserNick)", "not json at all",
                                           std::string("\0\x01\xFF\xFE", 4), "[1,2,3]", R"("a string")",
                                           R"({"a":1} trailing)"));

TEST_F(PreferencesTest, UnusableValuesInAValidFileAreDroppedOneByOne) {
    WriteFile(File(), R"({"flag":1,"name":"Ada","volume":0.25,"yes":true,"nothing":null,"list":[1],)"
                      R"("obj":{"a":1},"huge":99999999999,"tiny":-99999999999,"far":1e300})");
    LogCapture log;
    Preferences prefs(File());
    // Of ten entries three survive. 99999999999 and its negative lie outside the range of int, and
    // 1e300 is a finite double but too large for a float.
    EXPECT_EQ(prefs.Snapshot(), (nlohmann::ordered_json{{"flag", 1}, {"name", "Ada"}, {"volume", 0.25f}}));
    EXPECT_FALSE(fs::exists(CorruptPath(File()))) << "one odd value does not condemn the file";
    // One log line for each dropped entry: yes, nothing, list, obj, huge, tiny and far make 7.
    EXPECT_EQ(log.Lines().size(), 7u);
}

TEST_F(PreferencesTest, OpenSavesPendingChangesThenSwitchesFiles) {
    Preferences prefs(File());
    {
        // Leaves FirstStart in memory but not on disk, which is the pending state that Open has to
        // deal with.
        FaultGuard guard({WriteStep::Write, WriteFault::Fail});
        LogCapture quiet;
        prefs.SetInt("FirstStart", 1);
    }
    ASSERT_TRUE(prefs.HasUnsavedChanges());
    const fs::path other = temp_ / "other" / "prefs.json";
    fs::create_directory(other.parent_path());
    WriteFile(other, R"({"UserNickname":"Bo"})");

    // The guard is gone, so the pending change can now go to the old path before the switch.
    // Loading the new file first would lose it or carry it into the wrong store.
    prefs.Open(other);
    EXPECT_EQ(prefs.GetString("UserNickname"), "Bo");
    EXPECT_FALSE(prefs.HasKey("FirstStart"));
    EXPECT_EQ(Preferences(File()).GetInt("FirstStart"), 1);
}

TEST_F(PreferencesTest, SharedStoreFollowsTheDataFolder) {
    // The root is shared by the whole process, so it is remembered here and restored last. After
    // each Set, ReopenShared makes the shared store use the new folder.
    const fs::path previous = DataFolder::Root();
    ASSERT_TRUE(DataFolder::Set(temp_.Path()));
    Preferences::ReopenShared();
    Preferences::Shared().SetString("UserNickname", "Ada");
    EXPECT_EQ(Preferences::Shared().File(), temp_ / "prefs.json");
    EXPECT_EQ(Preferences(temp_ / "prefs.json").GetString("UserNickname"), "Ada");

    TempFolder next;
    ASSERT_TRUE(DataFolder::Set(next.Path()));
    Preferences::ReopenShared();
    EXPECT_FALSE(Preferences::Shared().HasKey("UserNickname"));
    ASSERT_TRUE(DataFolder::Set(previous));
    Preferences::ReopenShared();
}

// A store without a path has nowhere to write, so Save counts as a success and no change stays
// pending.
TEST(PreferencesWithoutFileTest, LivesInMemory) {
    Preferences prefs;
    prefs.SetInt("FirstStart", 1);
    EXPECT_EQ(prefs.GetInt("FirstStart"), 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}

}  // namespace
}  // namespace engine
