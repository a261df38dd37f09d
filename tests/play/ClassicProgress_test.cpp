// Choosing, resuming, saving and advancing the classic level through whole
// scene loads: the initializer, the controller and the progress keeper
// together, with the shipped level resources. Also the arcade scene's rule:
// its generated level never replaces the classic level left unfinished.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ControllerFixture.h"
#include "engine/storage/RecordFile.h"
#include "progress/GameDataUtility.h"
#include "support/LogCapture.h"

namespace controllertest {
namespace {

constexpr SceneParts kClassic{.initializer = true, .progressKeeper = true, .rows = 10, .columns = 11};

nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(engine::ReadTextFile(path).value_or("null"), nullptr, false);
}

class ClassicProgressTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        RegisterLevelScene("GameScene", kClassic);
        GameData& data = GameData::Shared();
        ASSERT_GE(data.gameLevelsNames.size(), 3u);
        data.currentLevelName = data.gameLevelsNames[1];
        data.LevelsCompleted = 2;
        // Whatever the process played before.
        GameplayData::Shared().Init("Elsewhere", LetterTable(1, 1), {}, "", 9);
    }

    static const std::vector<std::string>& Names() { return GameData::Shared().gameLevelsNames; }
    static std::vector<LevelWord> ListedWords() {
        std::vector<LevelWord> listed;
        for (const LevelWord& word : GameplayData::Shared().Words)
            if (word.Availability != WordStatus::Hidden) listed.push_back(word);
        return listed;
    }
    // The process ends and starts again: only the files remain.
    static void ForgetEverythingButTheFiles() {
        GameData::Shared().currentLevelName = "Forgotten";
        GameData::Shared().LevelsCompleted = 1;
        GameplayData::Shared().Init("Forgotten", LetterTable(1, 1), {}, "", 0);
    }
};

TEST_F(ClassicProgressTest, EmptyCurrentLevelNameStartsTheFirstLevelFresh) {
    testsupport::WriteFile(DataFile("gamedata.json"), R"({"currentLevelName": ""})");
    Open("GameScene");
    EXPECT_EQ(GameData::Shared().currentLevelName, Names().front());
    EXPECT_EQ(GameplayData::Shared().levelName, Names().front());
    EXPECT_EQ(GameplayData::Shared().StarsGained, 0);
    EXPECT_FALSE(GameplayData::Shared().Words.empty());
    EXPECT_EQ(ReadJson(DataFile("levelData.json"))["levelName"], Names().front()) << "written at once";
}

TEST_F(ClassicProgressTest, LevelSavedUnderAnotherNameIsIgnoredAndTheCurrentOneStartsFresh) {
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
        std::filesystem::remove(DataFile("gamedata.json"));
        std::filesystem::remove(DataFile("levelData.json"));
        // Coming back is no reason to write.
        engine::Application::Instance().SetPaused(false);
        engine::Application::Instance().SetFocused(true);
        EXPECT_FALSE(std::filesystem::exists(DataFile("gamedata.json"))) << c.what;
        EXPECT_FALSE(std::filesystem::exists(DataFile("levelData.json"))) << c.what;

        c.leave();
        const nlohmann::json gameData = ReadJson(DataFile("gamedata.json"));
        const nlohmann::json levelData = ReadJson(DataFile("levelData.json"));
        EXPECT_EQ(gameData["currentLevelName"], Names()[1]) << c.what;
        EXPECT_EQ(levelData["levelName"], Names()[1]) << c.what;
        ASSERT_TRUE(levelData["<WordsFound>k__BackingField"].is_array()) << c.what;
        ASSERT_EQ(levelData["<WordsFound>k__BackingField"].size(), 1u) << c.what;
        EXPECT_EQ(levelData["<WordsFound>k__BackingField"][0]["<Word>k__BackingField"], word.Word) << c.what;
        engine::Application::Instance().SetPaused(false);
        std::filesystem::remove(DataFile("levelData.json"));
        GameplayData::Shared().Init("Elsewhere", LetterTable(1, 1), {}, "", 9);
    }
}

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
    EXPECT_EQ(GameData::Shared().currentLevelName, Names()[1]);
    EXPECT_EQ(GameData::Shared().LevelsCompleted, 2);
    EXPECT_EQ(GameplayData::Shared().levelName, Names()[1]);
    ASSERT_EQ(GameplayData::Shared().WordsFound.size(), 2u);
    EXPECT_EQ(GameplayData::Shared().WordsFound[1].Word, listed[1].Word);
    EXPECT_EQ(GameplayData::Shared().StarsGained, stars);
    EXPECT_EQ(Current().controller->numbersOfWordsFound(), 2);

    log.clear();
    for (std::size_t i = 2; i < listed.size(); ++i) Drag(listed[i]);
    EXPECT_EQ(std::ranges::count(log, "complete"), 1);
}

TEST_F(ClassicProgressTest, CompletionAdvancesAndTheNextStartBeginsTheNextLevelFresh) {
    Open("GameScene");
    for (const LevelWord& word : ListedWords()) Drag(word);
    ASSERT_EQ(std::ranges::count(log, "complete"), 1);
    EXPECT_EQ(GameData::Shared().LevelsCompleted, 3);
    EXPECT_EQ(GameData::Shared().currentLevelName, Names()[2]);
    const std::int32_t stars = GameplayData::Shared().StarsGained;
    EXPECT_GT(stars, 0) << "the stars stay for the win popup";

    Open("HomeScene");
    EXPECT_EQ(ReadJson(DataFile("gamedata.json"))["currentLevelName"], Names()[2]);
    ForgetEverythingButTheFiles();
    Open("GameScene");
    EXPECT_EQ(GameData::Shared().LevelsCompleted, 3);
    EXPECT_EQ(GameplayData::Shared().levelName, Names()[2]);
    EXPECT_TRUE(GameplayData::Shared().WordsFound.empty());
    EXPECT_EQ(GameplayData::Shared().StarsGained, 0);
    EXPECT_EQ(Current().controller->numbersOfWordsFound(), 0);
}

TEST_F(ClassicProgressTest, ArcadeAndTutorialLevelsLeaveTheUnfinishedClassicLevelAlone) {
    for (const char* otherScene : {"GameArcadeScene", "TutorialScene"}) {
        const bool arcade = std::string(otherScene) == "GameArcadeScene";
        RegisterLevelScene(otherScene, {.progressKeeper = true});
        Open("GameScene");
        Drag(ListedWords().front());
        Open("HomeScene");
        const std::string classic = Read(DataFile("levelData.json"));
        const std::int32_t levelsCompleted = GameData::Shared().LevelsCompleted;

        // A generated level played to the end, paused on the way and left.
        const Level random = FarmLevel();
        GameplayData::Shared().Init("Random Level", *random.Table, random.Words, "", 0);
        Open(otherScene);
        for (const LevelWord& word : ListedWords()) Drag(word);
        ASSERT_EQ(std::ranges::count(log, "complete"), 1) << otherScene;
        if (arcade) {
            EXPECT_EQ(GameData::Shared().LevelsCompleted, levelsCompleted);
            EXPECT_EQ(GameData::Shared().currentLevelName, Names()[1]);
        }
        std::filesystem::remove(DataFile("gamedata.json"));
        engine::Application::Instance().SetPaused(true);
        engine::Application::Instance().SetPaused(false);
        EXPECT_TRUE(std::filesystem::exists(DataFile("gamedata.json"))) << otherScene << ": the player record is saved";
        Open("HomeScene");
        EXPECT_EQ(Read(DataFile("levelData.json")), classic) << otherScene;

        if (arcade) {
            ForgetEverythingButTheFiles();
            Open("GameScene");
            EXPECT_EQ(GameplayData::Shared().levelName, Names()[1]);
            EXPECT_EQ(GameplayData::Shared().WordsFound.size(), 1u) << "the classic find survived the arcade run";
        }
        log.clear();
    }
}

TEST_F(ClassicProgressTest, CurrentLevelWithoutAResourceFallsBackToTheFirstLevel) {
    GameData::Shared().currentLevelName = "Level_Gone";
    testsupport::LogCapture lines(engine::LogLevel::Error);
    Open("GameScene");
    EXPECT_TRUE(lines.Has("Level_Gone", engine::LogLevel::Error));
    EXPECT_EQ(GameData::Shared().currentLevelName, Names().front());
    EXPECT_EQ(GameplayData::Shared().levelName, Names().front());
    EXPECT_FALSE(GameplayData::Shared().Words.empty());
}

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
