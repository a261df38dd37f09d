// Choosing, resuming, saving and advancing the classic level through whole
// scene loads: the initializer, the controller and the progress keeper
// together, with the shipped level resources. Also the arcade scene's rule:
// its generated level never replaces the classic level left unfinished.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "ControllerFixture.h"
#include "engine/storage/RecordFile.h"
#include "play/modes/ArcadePlayMode.h"
#include "play/modes/CategoryPlayMode.h"
#include "play/modes/ClassicPlayMode.h"
#include "play/modes/MatchPlayMode.h"
#include "play/modes/TutorialPlayMode.h"
#include "progress/GameDataUtility.h"
#include "support/LogCapture.h"

namespace controllertest {
namespace {

// The classic scene gets a 10 by 11 grid for the shipped levels. Scenes registered without these
// sizes keep the default 5 by 5, which fits the table of FarmLevel.
constexpr SceneParts kClassic{.initializer = true, .progressKeeper = true, .rows = 10, .columns = 11};

// A missing file reads as JSON null, and malformed text gives a discarded value instead of a parse
// exception.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(engine::ReadTextFile(path).value_or("null"), nullptr, false);
}

// Starts each test on the second classic level with matching progress, and with an unrelated level
// in play so that leftovers in memory show up as a wrong name, a wrong find or 9 stars. The tests
// then drive whole scene loads and compare the shared records with the files.
class ClassicProgressTest : public ControllerTest {
protected:
    void SetUp() override {
        // The base has to run first: it keeps copies of the shared records and points the data
        // folder at the test's own, before anything here changes them.
        ControllerTest::SetUp();
        RegisterLevelScene("GameScene", kClassic);
        GameData& data = GameData::Shared();
        // The tests use the level names up to index 2. A fatal failure in SetUp skips the test
        // body, so no test indexes a list that is too short.
        ASSERT_GE(data.Classic().gameLevelsNames().size(), 3u);
        data.Classic().SetCurrentLevelName(data.Classic().gameLevelsNames()[1]);
        // The number is the level's place counted from 1, so 2 belongs to the name at index 1. The
        // two are set together; tests that want them to disagree change one of them.
        data.Classic().SetLevelsCompleted(2);
        // Whatever the process played before.
        GameplayData::Shared().Init("Elsewhere", LetterTable(1, 1), {}, "", 9);
    }

    // Refers to the list in the shared record, so a test that replaces the list sees the new names
    // here.
    static const std::vector<std::string>& Names() { return GameData::Shared().Classic().gameLevelsNames(); }
    // Returns copies, so the words stay valid while drags and scene loads change the record. Words
    // shown partly count as listed; dragging the whole listed set is what completes a level.
    static std::vector<LevelWord> ListedWords() {
        std::vector<LevelWord> listed;
        for (const LevelWord& word : GameplayData::Shared().Words)
            if (word.Availability != WordStatus::Hidden) listed.push_back(word);
        return listed;
    }
    // The process ends and starts again: only the files remain.
    static void ForgetEverythingButTheFiles() {
        // The name is in no level list and the count points at the first level, so a launch that
        // failed to read the player record would land there and not on the level the tests expect.
        // Coins are left as they are; a test that cares about them resets them itself.
        GameData::Shared().Classic().SetCurrentLevelName("Forgotten");
        GameData::Shared().Classic().SetLevelsCompleted(1);
        GameplayData::Shared().Init("Forgotten", LetterTable(1, 1), {}, "", 0);
    }
};

// The repair takes the level at LevelsCompleted - 1 and wraps past the end of the list. With 3
// levels and a count of 5, (5 - 1) % 3 = 1, which is the index the past-the-end case expects. The
// count itself must not change, only the name.
TEST_F(ClassicProgressTest, CurrentLevelThatIsNoClassicLevelIsRepairedToTheProgressAndSaved) {
    const std::size_t count = Names().size();
    const struct {
        const char* name;
        std::string currentLevelName;
        std::int32_t levelsCompleted;
        std::size_t expected;  // index in the level list
        bool savedFinds;       // "levelData.json" holds finds of the expected level
    } cases[] = {
        {"a new player", "", 1, 0, false},
        {"empty, three levels on", "", 3, 2, false},
        {"unknown, three levels on", "Level_Gone", 3, 2, false},
        {"a name in the wrong case", "level_2", 2, 1, false},
        {"empty, past the last level", "", static_cast<std::int32_t>(count) + 2, 1, false},
        {"empty, with finds saved on the level it stands at", "", 3, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass left a level file behind, and its finds could otherwise be resumed by
        // this one.
        std::filesystem::remove(DataFile("levelData.json"));
        if (c.savedFinds) {
            // Builds a real saved level: load it, record one find, write it. The repaired name has
            // to match this file for the find to come back.
            ASSERT_TRUE(GameDataUtility::LoadLevel(Names()[c.expected]));
            GameplayData::Shared().UsedDidFoundAWord(ListedWords().front());
            ASSERT_TRUE(GameDataUtility::SaveLevelData());
        }
        nlohmann::json saved = {{"currentLevelName", c.currentLevelName},
                                {"<LevelsCompleted>k__BackingField", c.levelsCompleted}};
        // Written straight to disk, so the scene load below must read the name and the count from
        // the file.
        testsupport::WriteFile(DataFile("gamedata.json"), saved.dump());
        // Drops the find from memory, which leaves the file as its one source.
        GameplayData::Shared().Init("Elsewhere", LetterTable(1, 1), {}, "", 9);
        Open("GameScene");

        const std::string& expected = Names()[c.expected];
        EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), expected);
        EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), c.levelsCompleted) << "the progress is kept";
        EXPECT_EQ(GameplayData::Shared().levelName, expected);
        EXPECT_FALSE(GameplayData::Shared().Words.empty());
        EXPECT_EQ(GameplayData::Shared().WordsFound.size(), c.savedFinds ? 1u : 0u);
        EXPECT_EQ(ReadJson(DataFile("gamedata.json"))["currentLevelName"], expected) << "the repair is saved at once";
        EXPECT_EQ(ReadJson(DataFile("levelData.json"))["levelName"], expected);
        // Leaving saves both files, so it has to happen before the next pass prepares its own.
        Open("HomeScene");
    }
}

TEST_F(ClassicProgressTest, LevelSavedUnderAnotherNameIsIgnoredAndTheCurrentOneStartsFresh) {
    // The saved level is the first one while the current level is the second. Its one find and 7
    // stars would show up below if the file were taken without comparing names.
    GameplayData::Shared().Init(Names()[0], LetterTable(2, 2), {LevelWord({{0, 0}, {0, 1}}, "AB", WordStatus::Visibile)},
                                "", 7);
    GameplayData::Shared().AddWordToWordsFound(GameplayData::Shared().Words.front());
    GameDataUtility::SaveLevelData();
    Open("GameScene");
    EXPECT_EQ(GameplayData::Shared().levelName, Names()[1]);
    EXPECT_TRUE(GameplayData::Shared().WordsFound.empty());
    EXPECT_EQ(GameplayData::Shared().StarsGained, 0);
    EXPECT_EQ(Current().controller->numbersOfWordsFound(), 0);
}

// Each pass makes one find, deletes both files and then leaves in one way, so whatever is on disk
// afterwards was written by that way of leaving.
TEST_F(ClassicProgressTest, EveryWayOfLeavingSavesBothFiles) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const std::vector<Case> cases = {
        {"scene left", [this] { Open("HomeScene"); }},
        {"application paused", [] { engine::Application::Instance().SetPaused(true); }},
        {"focus lost", [] { engine::Application::Instance().SetFocused(false); }},
    };
    for (const Case& c : cases) {
        Open("GameScene");
        const LevelWord word = ListedWords().front();
        Drag(word);
        GameDataUtility::WaitForSaves();  // the save of the find itself
        // Waiting before deleting matters: a save still running could put a file back and make the
        // checks below misread it.
        std::filesystem::remove(DataFile("gamedata.json"));
        std::filesystem::remove(DataFile("levelData.json"));
        // Coming back is no reason to write.
        engine::Application::Instance().SetPaused(false);
        engine::Application::Instance().SetFocused(true);
        EXPECT_FALSE(std::filesystem::exists(DataFile("gamedata.json"))) << c.what;
        EXPECT_FALSE(std::filesystem::exists(DataFile("levelData.json"))) << c.what;

        c.leave();
        // Read without waiting for saves: when the call that pauses, unfocuses or leaves returns,
        // the files must already be complete, because the process may get no more time.
        const nlohmann::json gameData = ReadJson(DataFile("gamedata.json"));
        const nlohmann::json levelData = ReadJson(DataFile("levelData.json"));
        EXPECT_EQ(gameData["currentLevelName"], Names()[1]) << c.what;
        EXPECT_EQ(levelData["levelName"], Names()[1]) << c.what;
        // Fatal checks guard the indexing below, which needs an array with an entry in it.
        ASSERT_TRUE(levelData["<WordsFound>k__BackingField"].is_array()) << c.what;
        ASSERT_EQ(levelData["<WordsFound>k__BackingField"].size(), 1u) << c.what;
        EXPECT_EQ(levelData["<WordsFound>k__BackingField"][0]["<Word>k__BackingField"], word.Word) << c.what;
        engine::Application::Instance().SetPaused(false);
        std::filesystem::remove(DataFile("levelData.json"));
        // The paused case leaves GameScene open, so the next pass closes it and may save again.
        // With another level in play that save carries another name, and the classic level still
        // starts with no finds.
        GameplayData::Shared().Init("Elsewhere", LetterTable(1, 1), {}, "", 9);
    }
}

// Two finds are made before the relaunch and the others after it. Completion needs both halves, so
// it proves that the resumed finds count towards the level.
TEST_F(ClassicProgressTest, RelaunchResumesTheLevelWithItsFindsAndCompletesAfterTheRest) {
    Open("GameScene");
    const std::vector<LevelWord> listed = ListedWords();
    ASSERT_GE(listed.size(), 3u);
    Drag(listed[0]);
    Drag(listed[1]);
    const std::int32_t stars = GameplayData::Shared().StarsGained;
    Open("HomeScene");

    ForgetEverythingButTheFiles();
    Open("GameScene");
    EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), Names()[1]);
    EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), 2);
    EXPECT_EQ(GameplayData::Shared().levelName, Names()[1]);
    ASSERT_EQ(GameplayData::Shared().WordsFound.size(), 2u);
    // The finds keep the order in which they were made.
    EXPECT_EQ(GameplayData::Shared().WordsFound[1].Word, listed[1].Word);
    EXPECT_EQ(GameplayData::Shared().StarsGained, stars);
    EXPECT_EQ(Current().controller->numbersOfWordsFound(), 2);

    // The log survives scene loads, so it is emptied to count just what happens from here on.
    log.clear();
    // Starts at 2 because the first two words were found before the relaunch. One "complete" also
    // shows that the event is not raised twice.
    for (std::size_t i = 2; i < listed.size(); ++i) Drag(listed[i]);
    EXPECT_EQ(std::ranges::count(log, "complete"), 1);
}

TEST_F(ClassicProgressTest, CompletionAdvancesAndTheNextStartBeginsTheNextLevelFresh) {
    Open("GameScene");
    for (const LevelWord& word : ListedWords()) Drag(word);
    ASSERT_EQ(std::ranges::count(log, "complete"), 1);
    // Completion moves the count from 2 to 3 and the name to index 2 in the same step, while the
    // finished level is still in play.
    EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), 3);
    EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), Names()[2]);
    const std::int32_t stars = GameplayData::Shared().StarsGained;
    EXPECT_GT(stars, 0) << "the stars stay for the win popup";

    Open("HomeScene");
    EXPECT_EQ(ReadJson(DataFile("gamedata.json"))["currentLevelName"], Names()[2]);
    // The new level must come from the files alone; the record in memory would otherwise already
    // hold the right answer.
    ForgetEverythingButTheFiles();
    Open("GameScene");
    EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), 3);
    EXPECT_EQ(GameplayData::Shared().levelName, Names()[2]);
    EXPECT_TRUE(GameplayData::Shared().WordsFound.empty());
    EXPECT_EQ(GameplayData::Shared().StarsGained, 0);
    EXPECT_EQ(Current().controller->numbersOfWordsFound(), 0);
}

TEST_F(ClassicProgressTest, ArcadeAndTutorialLevelsLeaveTheUnfinishedClassicLevelAlone) {
    // The arcade scene has to stay first. Its checks expect the second classic level, and
    // completing a level in the tutorial or category mode moves the classic progress on.
    for (const char* otherScene : {"GameArcadeScene", "TutorialScene", "GameCategoryScene", "MultiplayerScene"}) {
        const bool arcade = std::string(otherScene) == "GameArcadeScene";
        RegisterLevelScene(otherScene, {.progressKeeper = true});
        Open("GameScene");
        Drag(ListedWords().front());
        Open("HomeScene");
        // The file's whole text is kept, so the comparison at the end notices a change in any part
        // of it.
        const std::string classic = Read(DataFile("levelData.json"));
        const std::int32_t levelsCompleted = GameData::Shared().Classic().LevelsCompleted();

        // A generated level played to the end, paused on the way and left.
        const Level random = FarmLevel();
        // These scenes have no initializer, so they play what is in the record when they open. It
        // must be filled before the load.
        GameplayData::Shared().Init("Random Level", *random.Table, random.Words, "", 0);
        Open(otherScene);
        for (const LevelWord& word : ListedWords()) Drag(word);
        ASSERT_EQ(std::ranges::count(log, "complete"), 1) << otherScene;
        if (arcade) {
            EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), levelsCompleted);
            EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), Names()[1]);
        }
        // With the file gone, its return can only come from the pause below.
        std::filesystem::remove(DataFile("gamedata.json"));
        engine::Application::Instance().SetPaused(true);
        engine::Application::Instance().SetPaused(false);
        EXPECT_TRUE(std::filesystem::exists(DataFile("gamedata.json"))) << otherScene << ": the player record is saved";
        Open("HomeScene");
        EXPECT_EQ(Read(DataFile("levelData.json")), classic) << otherScene;

        if (arcade) {
            // Memory still holds the arcade level, so it is wiped to make the classic level come
            // back from disk.
            ForgetEverythingButTheFiles();
            Open("GameScene");
            EXPECT_EQ(GameplayData::Shared().levelName, Names()[1]);
            EXPECT_EQ(GameplayData::Shared().WordsFound.size(), 1u) << "the classic find survived the arcade run";
        }
        log.clear();
    }
}

// A crash must not cost the finds made since the scene opened: both files
// follow every find and the completion without the scene being left.
TEST_F(ClassicProgressTest, EveryFindAndTheCompletionAreSavedAsTheyHappen) {
    Open("GameScene");
    const std::vector<LevelWord> listed = ListedWords();
    ASSERT_GE(listed.size(), 2u);
    // Stops one word short of the end: the last find also completes the level and changes the
    // player record, which is checked separately.
    for (std::size_t i = 0; i + 1 < listed.size(); ++i) {
        Drag(listed[i]);
        GameDataUtility::WaitForSaves();
        const nlohmann::json levelData = ReadJson(DataFile("levelData.json"));
        // Finds are appended, so after the word at index i the file holds i + 1 of them, with the
        // newest at index i.
        ASSERT_EQ(levelData["<WordsFound>k__BackingField"].size(), i + 1) << listed[i].Word;
        EXPECT_EQ(levelData["<WordsFound>k__BackingField"][i]["<Word>k__BackingField"], listed[i].Word);
        EXPECT_EQ(levelData["<StarsGained>k__BackingField"], GameplayData::Shared().StarsGained);
        EXPECT_EQ(ReadJson(DataFile("gamedata.json"))["currentLevelName"], Names()[1]) << listed[i].Word;
    }
    Drag(listed.back());
    // These saves finish in the background, so the files may be read only after the wait.
    GameDataUtility::WaitForSaves();
    const nlohmann::json gameData = ReadJson(DataFile("gamedata.json"));
    EXPECT_EQ(gameData["currentLevelName"], Names()[2]);
    EXPECT_EQ(gameData["<LevelsCompleted>k__BackingField"], 3);

    // The process dies here: what is on disk now is all the next launch gets.
    const std::string gameDataLeft = Read(DataFile("gamedata.json")), levelDataLeft = Read(DataFile("levelData.json"));
    // Leaving the scene writes both files again, which a crash would not do. The copies taken
    // above are put back to undo that.
    Open("HomeScene");
    testsupport::WriteFile(DataFile("gamedata.json"), gameDataLeft);
    testsupport::WriteFile(DataFile("levelData.json"), levelDataLeft);
    ForgetEverythingButTheFiles();
    Open("GameScene");
    EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), 3);
    EXPECT_EQ(GameplayData::Shared().levelName, Names()[2]);
    EXPECT_TRUE(GameplayData::Shared().WordsFound.empty());
}

// What the last moments of the process (a fatal error) save: the player
// record always, the level only where it is a classic one.
TEST_F(ClassicProgressTest, SavingEverythingNowWritesWhatTheSceneKeeps) {
    const struct {
        const char* scene;
        bool levelWritten;
    } cases[] = {{"GameScene", true}, {"GameArcadeScene", false}, {"TutorialScene", false}};
    for (const auto& c : cases) {
        // Registering again replaces the plain scene from SetUp. Only the classic one gets the
        // initializer; the others just need the keeper.
        RegisterLevelScene(c.scene, c.levelWritten ? kClassic : SceneParts{.progressKeeper = true});
        Open(c.scene);
        // A save still under way from opening the scene could recreate a file after the deletion.
        GameDataUtility::WaitForSaves();
        for (const char* file : {"gamedata.json", "levelData.json"}) std::filesystem::remove(DataFile(file));
        // Changes the record after the last save, so the amount found on disk proves that the
        // current state was written and not an older one.
        GameData::Shared().Wallet().SetCoins(GameData::Shared().Wallet().Coins() + 7);

        // Not writing the level in an arcade or tutorial scene still counts as success.
        EXPECT_TRUE(GameDataUtility::SaveEverythingNow()) << c.scene;
        EXPECT_EQ(ReadJson(DataFile("gamedata.json"))["_coins"], GameData::Shared().Wallet().Coins()) << c.scene;
        EXPECT_EQ(std::filesystem::exists(DataFile("levelData.json")), c.levelWritten) << c.scene;
        Open("HomeScene");
    }
}

// The scene's mode, not its name, tells whether its level takes the place of
// the unfinished classic level and whether completing it is a classic step.
TEST_F(ClassicProgressTest, WhatASceneSavesAndAdvancesIsItsModesChoiceNotItsName) {
    // The two flags are independent: a tutorial or category level moves the classic progress on
    // without touching the saved level, while an arcade or match level does neither. "Stage" shows
    // the reverse, a classic mode under a name of its own.
    const struct {
        const char* scene;
        std::shared_ptr<const PlayMode> mode;
        bool levelWritten;
        bool advances;
    } cases[] = {
        {"GameScene", std::make_shared<ArcadePlayMode>(), false, false},
        {"GameScene", std::make_shared<TutorialPlayMode>(), false, true},
        {"GameScene", std::make_shared<CategoryPlayMode>(), false, true},
        // A match leaves the classic level alone: it is no classic step.
        {"GameScene", std::make_shared<MatchPlayMode>(), false, false},
        {"Stage", std::make_shared<ClassicPlayMode>(), true, true},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.scene) + " played as " + std::string(c.mode->Name());
        // The previous pass may have registered "GameScene" with another mode, so the classic one
        // is put back before the reference file is made.
        RegisterLevelScene("GameScene", kClassic);
        Open("GameScene");
        Drag(ListedWords().front());
        Open("HomeScene");
        const std::string classic = Read(DataFile("levelData.json"));
        // Read afresh in each pass, since earlier passes may have moved the progress on.
        const std::int32_t levelsCompleted = GameData::Shared().Classic().LevelsCompleted();

        RegisterLevelScene(c.scene, c.mode, {.progressKeeper = true});
        const Level other = FarmLevel();
        GameplayData::Shared().Init("Other Level", *other.Table, other.Words, "", 0);
        Open(c.scene);
        for (const LevelWord& word : ListedWords()) Drag(word);
        ASSERT_EQ(std::ranges::count(log, "complete"), 1) << what;
        EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), levelsCompleted + (c.advances ? 1 : 0)) << what;
        GameDataUtility::WaitForSaves();
        // The text must differ from the classic save exactly when the mode writes its level.
        EXPECT_EQ(Read(DataFile("levelData.json")) != classic, c.levelWritten) << what << ": saved as it was played";

        // Clears what was written during play, so the next check sees the result of the final save
        // alone.
        std::filesystem::remove(DataFile("levelData.json"));
        EXPECT_TRUE(GameDataUtility::SaveEverythingNow()) << what;
        EXPECT_EQ(std::filesystem::exists(DataFile("levelData.json")), c.levelWritten) << what << ": saved at the end";
        Open("HomeScene");
        EXPECT_EQ(std::filesystem::exists(DataFile("levelData.json")), c.levelWritten) << what << ": saved on leaving";
        log.clear();
    }
}

// "gamedata.json" found damaged at launch, with its backup there or lost too.
TEST_F(ClassicProgressTest, ADamagedPlayerRecordNeverCostsTheLevelInPlay) {
    const struct Damage {
        const char* name;
        std::function<void(const std::filesystem::path&)> apply;
    } damages[] = {
        {"Truncated", [](const std::filesystem::path& f) {
             // A third of the text ends in the middle of the JSON object, so it cannot be parsed.
             const std::string text = engine::ReadTextFile(f).value_or("");
             testsupport::WriteFile(f, text.substr(0, text.size() / 3));
         }},
        {"Garbage", [](const std::filesystem::path& f) { testsupport::WriteFile(f, "\x7f""ELF\x02\x01 not a record"); }},
        {"Folder", [](const std::filesystem::path& f) {
             std::filesystem::remove(f);
             // A folder with something in it can neither be read as a file nor be deleted by a
             // plain remove.
             std::filesystem::create_directories(f / "inside");
         }},
        {"WrongTypes", [](const std::filesystem::path& f) {
             // This parses as JSON, but each value has the wrong type: an array for the name, a
             // string for the count and an object for the coins.
             testsupport::WriteFile(f, R"({"currentLevelName":["Level_2"],"<LevelsCompleted>k__BackingField":"two",)"
                                       R"("_coins":{"n":5}})");
         }},
    };
    for (const Damage& damage : damages) {
        for (const bool backupLost : {false, true}) {
            const std::string what = std::string(damage.name) + (backupLost ? ", backup lost" : ", backup kept");
            // The previous pass changed these records and deleted the files, so each pass sets its
            // full starting state.
            GameData::Shared().Classic().SetCurrentLevelName(Names()[1]);
            GameData::Shared().Classic().SetLevelsCompleted(2);
            GameData::Shared().Wallet().SetCoins(321);
            Open("GameScene");
            const std::vector<LevelWord> listed = ListedWords();
            Drag(listed[0]);
            Drag(listed[1]);
            Open("HomeScene");
            // Taken after leaving, when the two finds are on disk. The load with the damaged
            // record must leave this text as it is.
            const std::string levelData = Read(DataFile("levelData.json"));

            damage.apply(DataFile("gamedata.json"));
            if (backupLost) std::filesystem::remove(DataFile("gamedata.json.bak"));
            ForgetEverythingButTheFiles();
            GameData::Shared().Classic().SetCurrentLevelName("");  // the shipped record's
            // Differs from the 321 saved above, so the old amount can only come back from the
            // backup.
            GameData::Shared().Wallet().SetCoins(200);
            Open("GameScene");

            EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), Names()[1]) << what;
            EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), 2) << what;
            // The level file holds no coins, so the amount is checked just where the backup
            // remains.
            if (!backupLost) {
                EXPECT_EQ(GameData::Shared().Wallet().Coins(), 321) << what;
            }
            EXPECT_EQ(GameplayData::Shared().levelName, Names()[1]) << what;
            EXPECT_EQ(GameplayData::Shared().WordsFound.size(), 2u) << what << ": the finds are resumed";
            EXPECT_EQ(Read(DataFile("levelData.json")), levelData) << what << ": the level in play is not replaced";
            EXPECT_TRUE(std::filesystem::exists(DataFile("gamedata.json.corrupt"))) << what;

            // The scene is left first because leaving saves, which would put files back after the
            // cleanup. The cleanup uses remove_all since the folder case can leave a folder under
            // one of these names.
            Open("HomeScene");
            for (const char* file : {"gamedata.json", "gamedata.json.bak", "gamedata.json.corrupt", "levelData.json",
                                     "levelData.json.bak"})
                std::filesystem::remove_all(DataFile(file));
        }
    }
}

TEST_F(ClassicProgressTest, CurrentLevelWithoutAResourceFallsBackToTheFirstLevel) {
    // Listed, but its resource is gone (a renamed level).
    std::vector<std::string> names = Names();
    // The name goes in at index 1, where a count of 2 points. It is in the list, so the name
    // repair has no reason to replace it, and the failure comes only when the level is loaded.
    names.insert(names.begin() + 1, "Level_Gone");
    GameData::Shared().Classic().SetGameLevelsNames(names);
    GameData::Shared().Classic().SetCurrentLevelName("Level_Gone");
    testsupport::LogCapture lines(engine::LogLevel::Error);
    Open("GameScene");
    EXPECT_TRUE(lines.Has("Level_Gone", engine::LogLevel::Error));
    // The list was changed by an insertion after its first entry, so the front is still the real
    // first level.
    EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), Names().front());
    EXPECT_EQ(GameplayData::Shared().levelName, Names().front());
    EXPECT_FALSE(GameplayData::Shared().Words.empty());
    EXPECT_EQ(ReadJson(DataFile("gamedata.json"))["currentLevelName"], Names().front()) << "the choice is saved";
}

// The text that cannot be parsed is moved to the corrupt path, and the fresh level is then saved
// under the normal name, so both files exist afterwards.
TEST_F(ClassicProgressTest, UnreadableLevelFileIsKeptAsideAndTheCurrentLevelStartsFresh) {
    testsupport::WriteFile(DataFile("levelData.json"), "{ not json");
    Open("GameScene");
    EXPECT_EQ(GameplayData::Shared().levelName, Names()[1]);
    EXPECT_TRUE(GameplayData::Shared().WordsFound.empty());
    EXPECT_TRUE(std::filesystem::exists(engine::CorruptPath(DataFile("levelData.json"))));
    EXPECT_EQ(ReadJson(DataFile("levelData.json"))["levelName"], Names()[1]);
}

}  // namespace
}  // namespace controllertest
