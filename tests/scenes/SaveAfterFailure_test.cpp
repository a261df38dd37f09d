// The saves written when a broken frame stops the game: the player record
// once the launch has read it, and the classic level where one is in play,
// so the finds since the last save survive; nothing before the launch, when
// the records are still the shipped defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameSceneFixture.h"
#include "engine/app/LaunchSteps.h"
#include "engine/storage/FileIO.h"
#include "play/FailureSaveUtility.h"
#include "progress/GameDataUtility.h"

namespace scenesplay {
namespace {

TEST(SaveAfterFailure, WritesWhatTheProgressKeeperWouldAndNothingBeforeTheLaunch) {
    struct Case {
        const char* name;
        const char* scene;  // where the game is when it stops
        bool launched;
        bool playerRecord, levelFile;  // written
    };
    const Case cases[] = {
        {"in a classic level", "GameScene", true, true, true},
        {"on the home screen: no level in play", "HomeScene", true, true, false},
        {"before the launch read the saves", "GameScene", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LaunchSteps::ResetForTests();
        GameSceneFixture game;
        const LevelWord word = game.ListedWords().front();
        game.Drag(word);
        if (std::string(c.scene) != "GameScene") game.Leave(c.scene);
        // The saves as they were before the find: gone, so only this writes them
        // (once the find's own background save has landed, or it would write them back).
        GameDataUtility::WaitForSaves();
        std::filesystem::remove(GameDataUtility::GameDataPath());
        std::filesystem::remove(GameDataUtility::LevelDataPath());
        if (c.launched) engine::LaunchSteps::RunOnce();

        FailureSaveUtility::SaveProgress();

        ASSERT_EQ(std::filesystem::exists(GameDataUtility::GameDataPath()), c.playerRecord);
        ASSERT_EQ(std::filesystem::exists(GameDataUtility::LevelDataPath()), c.levelFile);
        if (c.playerRecord) {
            EXPECT_EQ(ReadJson(GameDataUtility::GameDataPath()), nlohmann::json(GameData::Shared().ToJson()));
        }
        if (c.levelFile) {
            const nlohmann::json level = ReadJson(GameDataUtility::LevelDataPath());
            ASSERT_EQ(level["<WordsFound>k__BackingField"].size(), 1u);
            EXPECT_EQ(level["<WordsFound>k__BackingField"][0]["<Word>k__BackingField"], word.Word) << "the find survives";
        }
    }
    engine::LaunchSteps::ResetForTests();
}

}  // namespace
}  // namespace scenesplay
