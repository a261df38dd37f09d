// The arcade run's record: its tables by level, how it follows the run's
// events, and the best level, which is saved with the player record.
#include "progress/ArcadeGameData.h"

#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "events/EventManager.h"
#include "progress/GameDataUtility.h"
#include "progress/ProgressFixture.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

namespace {

// Checks the arcade record in two ways: by setting a level and reading its grid size, longest word
// and timer, and by raising game events and reading what the record made of them. Found words add
// stars, a completed level raises the level, and a game over stores the level reached with the
// player before the run starts again. The run tests use a record and player of their own, attached
// to the events only while the shared record is detached.
struct LevelTableCase {
    std::int32_t level;
    ArcadeGameData::GridSize size;
    std::int32_t longest;
    std::int32_t seconds;
};

TEST(ArcadeGameDataTables, SizeLongestWordAndTimerByLevel) {
    // Grid and timer reach their last values at level 5, the word length at level 6. Levels 0 and
    // -4 get that hardest row too, not the row of level 1.
    const LevelTableCase cases[] = {
        {1, {7, 7}, 5, 30},    {2, {8, 8}, 6, 28},    {3, {9, 9}, 7, 25},   {4, {10, 10}, 8, 23},
        {5, {10, 11}, 9, 20},  {6, {10, 11}, 10, 20}, {7, {10, 11}, 10, 20}, {250, {10, 11}, 10, 20},
        {0, {10, 11}, 10, 20}, {-4, {10, 11}, 10, 20},
    };
    ArcadeGameData record;
    for (const LevelTableCase& c : cases) {
        record.currentLevelNumber = c.level;
        EXPECT_EQ(record.GetMaxGridSize(), c.size) << c.level;
        EXPECT_EQ(record.GetMaxWordLength(), c.longest) << c.level;
        EXPECT_EQ(record.GetMaxTimer(), c.seconds) << c.level;
    }
}

// The word has one cell whatever its text, so star counts in these tests can only come from the
// letters.
LevelWord RunWord(std::string_view text) { return LevelWord({{0, 0}}, text, WordStatus::Visibile); }

// A record and a player record of the test's own, in the test's data folder.
class ArcadeRunTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        engine::Preferences::ReopenShared();
        sharedLevel_ = ArcadeGameData::Shared().currentLevelNumber;
        sharedStars_ = ArcadeGameData::Shared().currentStars;
        // Only this test's record follows the events.
        ArcadeGameData::Shared().Disable();
        // The player is set before the record starts listening, so no event can reach a record
        // that has nowhere to save its best.
        record.SetGameData(&player);
        record.Enable();
    }
    void TearDown() override {
        // Detached before the shared record listens again, and before this member is destroyed.
        // One test has already disabled it by now, so a second call must do no harm.
        record.Disable();
        ArcadeGameData::Shared().currentLevelNumber = sharedLevel_;
        ArcadeGameData::Shared().currentStars = sharedStars_;
        ArcadeGameData::Shared().Enable();
        ProgressFixture::TearDown();
        engine::Preferences::ReopenShared();
    }
    void Find(std::string_view text) { EventManager::CallUserDidFoundWord(RunWord(text)); }

    GameData player;
    ArcadeGameData record;

private:
    std::int32_t sharedLevel_ = 1;
    std::int32_t sharedStars_ = 0;
};

TEST_F(ArcadeRunTest, FoundWordsAreRunStarsAndACompletedLevelIsTheNextLevel) {
    record.Reset();
    // One star per letter: 4 + 5 + 3 + 5 = 17.
    for (const char* word : {"PEAR", "APPLE", "FIG", "LEMON"}) Find(word);
    EXPECT_EQ(record.currentStars, 17);
    EventManager::CallUsedDidCompleteLevel();
    EXPECT_EQ(record.currentLevelNumber, 2);
    EXPECT_EQ(record.currentStars, 17);  // carried into level 2
}

TEST_F(ArcadeRunTest, GameOverOnLevelFourKeepsTheLevelToShowAndSavesTheBestAcrossARelaunch) {
    record.Reset();
    // Three completions take the level from 1 to 4, and the three finds leave 12 stars for the
    // game over to clear.
    for (int level = 1; level <= 3; ++level) {
        EventManager::CallOpenAnimationCompleted();
        Find("WORD");
        EventManager::CallUsedDidCompleteLevel();
    }
    EventManager::CallOpenAnimationCompleted();
    EventManager::CallUserDidGameOverOnOrcadeMode();
    // The level to show has to be copied before the run goes back to level 1, or the popup would
    // show 1 in place of 4.
    EXPECT_EQ(record.numbersOfLevelsToShowOnGameoverPopup, 4);
    EXPECT_EQ(record.currentLevelNumber, 1);
    EXPECT_EQ(record.currentStars, 0);
    EXPECT_EQ(player.Modes().MaxLevelReachedInArcadeMode(), 4);

    // A new process reads the best back from the saved player record.
    GameData relaunched;
    // Nothing in the test saves the player, so a successful load shows that the game over wrote
    // the record itself.
    ASSERT_EQ(GameDataUtility::LoadGameDataFromJSON(relaunched), engine::RecordLoad::Loaded);
    EXPECT_EQ(relaunched.Modes().MaxLevelReachedInArcadeMode(), 4);

    // The next level-opening sets the level to show back to 1.
    EventManager::CallOpenAnimationCompleted();
    EXPECT_EQ(record.numbersOfLevelsToShowOnGameoverPopup, 1);
}

TEST_F(ArcadeRunTest, TheBestIsNeverLowered) {
    player.Modes().SetMaxLevelReachedInArcadeMode(9);
    // Level 3 is below the stored 9, so neither the value nor the file may change; level 10
    // further down beats it and does both.
    record.currentLevelNumber = 3;
    record.SaveMaxLevelReachedInArcadeMode();
    EXPECT_EQ(player.Modes().MaxLevelReachedInArcadeMode(), 9);
    EXPECT_FALSE(Exists(DataFile("gamedata.json")));  // nothing changed, nothing written
    record.currentLevelNumber = 10;
    // Closing the scene is a second way to store the best, reached without a game over.
    record.SaveCurrentLevelOnSceneClose();
    EXPECT_EQ(player.Modes().MaxLevelReachedInArcadeMode(), 10);
    EXPECT_TRUE(Exists(DataFile("gamedata.json")));
}

TEST_F(ArcadeRunTest, ResetStartsAFreshRunWithItsContinueStillToOffer) {
    record.currentLevelNumber = 6;
    record.currentStars = 40;
    record.numbersOfLevelsToShowOnGameoverPopup = 5;
    // A run abandoned after its first time-out left the continue used up.
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::IS_FIRST_TIME_ARCADE_MODE, true);
    record.Reset();
    EXPECT_EQ(record.currentLevelNumber, 1);
    EXPECT_EQ(record.currentStars, 0);
    // Reset leaves this one alone, since the popup still needs the level reached after the run
    // itself has been cleared.
    EXPECT_EQ(record.numbersOfLevelsToShowOnGameoverPopup, 5);
    EXPECT_FALSE(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::IS_FIRST_TIME_ARCADE_MODE));
}

TEST_F(ArcadeRunTest, ADisabledRecordIgnoresTheRun) {
    record.Disable();
    Find("PEAR");
    EventManager::CallUsedDidCompleteLevel();
    // Reset isn't called here, so 0 stars and level 1 are the values a new record starts with.
    EXPECT_EQ(record.currentStars, 0);
    EXPECT_EQ(record.currentLevelNumber, 1);
}

}  // namespace
