// A relaunch over a damaged player record, started the way the executable
// starts: the level played, the level number shown and the record on disk
// agree, and the launch sequence does not read the damage back over the
// repair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "engine/storage/FileIO.h"
#include "events/EventManager.h"
#include "progress/GameDataUtility.h"
#include "support/WriteFaultGuard.h"

namespace scenesplay {
namespace {

const std::vector<std::string>& Names() { return GameData::Shared().Classic().gameLevelsNames(); }

void WriteGameData(const nlohmann::json& record) {
    ASSERT_TRUE(engine::WriteTextFileAtomic(engine::DataFolder::Path("gamedata.json"), record.dump()));
}

// The level in play is the one the record names, and the screen says so.
void ExpectPlaying(GameSceneFixture& game, const std::string& level) {
    EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), level);
    EXPECT_EQ(GameplayData::Shared().levelName, level);
    const Level resource =
        testsupport::LevelFromResource(GameDataUtility::GetLevelsPathBasedOnLanguage(LangCode::EN) + "/" + level);
    EXPECT_EQ(GameplayData::Shared().Words, resource.Words);
    EXPECT_EQ(game.Text(kTitle), Upper(resource.levelArgument));
}

TEST(Relaunch, DamagedLevelProgressIsRepairedAndSaved) {
    ASSERT_GE(Names().size(), 3u);
    const struct {
        const char* name;
        nlohmann::json record;
        std::size_t level;  // index in the level list
        const char* label;  // none: the number held before the launch
        bool nameRepaired;
    } cases[] = {
        {"empty level name, three levels on",
         {{"currentLevelName", ""}, {"<LevelsCompleted>k__BackingField", 3}}, 2, "3", true},
        {"unknown level name, three levels on",
         {{"currentLevelName", "Level_Gone"}, {"<LevelsCompleted>k__BackingField", 3}}, 2, "3", true},
        {"level number -5", {{"currentLevelName", Names()[1]}, {"<LevelsCompleted>k__BackingField", -5}}, 1, nullptr,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t heldBefore = GameData::Shared().Classic().LevelsCompleted();
        GameSceneFixture game(GameSceneFixture::ThroughTheLaunch{}, [&] { WriteGameData(c.record); });
        const std::string level = Names()[c.level];
        ExpectPlaying(game, level);
        EXPECT_EQ(game.Text(kLevelLabel), c.label ? c.label : std::to_string(heldBefore));
        EXPECT_NE(game.Text(kLevelLabel), "-5");
        const nlohmann::json onDisk = ReadJson(game.DataFolder() / "gamedata.json");
        if (c.nameRepaired) {
            EXPECT_EQ(onDisk["currentLevelName"], level) << "the repair is saved at once";
        }
        EXPECT_EQ(ReadJson(game.DataFolder() / "levelData.json")["levelName"], level);

        // And the level is played to its end as usual.
        int completed = 0;
        engine::Subscription counting(EventManager::UsedDidCompleteLevel, [&] { ++completed; });
        for (const LevelWord& word : game.ListedWords()) game.Drag(word);
        EXPECT_EQ(completed, 1);
    }
}

TEST(Relaunch, RepairStandsEvenWhenItCannotBeSaved) {
    ASSERT_GE(Names().size(), 3u);
    std::optional<testsupport::FaultGuard> writesFail;
    GameSceneFixture game(GameSceneFixture::ThroughTheLaunch{}, [&] {
        WriteGameData({{"currentLevelName", ""}, {"<LevelsCompleted>k__BackingField", 3}});
        writesFail.emplace(engine::WriteFaultPlan{engine::WriteStep::Rename, engine::WriteFault::Fail});
    });
    writesFail.reset();
    // Nothing read the damaged file over the repair after the scene chose its level.
    ExpectPlaying(game, Names()[2]);
    EXPECT_EQ(game.Text(kLevelLabel), "3");
    EXPECT_EQ(ReadJson(game.DataFolder() / "gamedata.json")["currentLevelName"], "") << "the write did fail";

    // The next save writes the repair.
    ASSERT_TRUE(GameDataUtility::SaveGameData());
    EXPECT_EQ(ReadJson(game.DataFolder() / "gamedata.json")["currentLevelName"], Names()[2]);
}

}  // namespace
}  // namespace scenesplay
