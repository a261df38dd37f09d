// A relaunch over a "levelData.json" that reads cleanly but describes no
// playable level: the current level starts again from its resource, on a
// full table, and the damage is never saved back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/RecordFile.h"
#include "events/EventManager.h"
#include "progress/GameDataUtility.h"

namespace scenesplay {
namespace {

const char* const kFound = "<WordsFound>k__BackingField";


struct Damage {
    const char* name;
    // Edits the parsed save in place. The list of finds holds one entry by then, so the cases
    // below can rely on j[kFound][0].
    std::function<void(nlohmann::json&)> apply;  // on the saved state, one word found
};

// Each case builds a sound save with one find, damages it as JSON and opens the scene over it. The
// file still parses, so it is the content that has to give the damage away.
TEST(UnplayableLevelState, RestartsTheCurrentLevelAndIsNeverSavedBack) {
    const Damage damages[] = {
        {"table size 0", [](nlohmann::json& j) { j["_tableSizeX"] = 0; }},
        {"table size negative", [](nlohmann::json& j) { j["_tableSizeY"] = -1; }},
        {"table size 100000", [](nlohmann::json& j) { j["_tableSizeX"] = 100000; }},
        {"table emptied", [](nlohmann::json& j) { j["_serializableTable"] = nlohmann::json::array(); }},
        {"unknown word found",
         [](nlohmann::json& j) {
             // A copy of the real find, so that the new entry has every field and differs in its
             // word alone. Editing through a reference would change the real find instead.
             nlohmann::json zzzz = j[kFound][0];
             zzzz["<Word>k__BackingField"] = "ZZZZ";
             j[kFound].push_back(zzzz);
         }},
        {"a find repeated a hundred times",
         [](nlohmann::json& j) {
             // One find plus 99 copies makes 100 entries that still stand for a single word, so
             // the length of the list says nothing about progress.
             const nlohmann::json once = j[kFound][0];
             for (int i = 0; i < 99; ++i) j[kFound].push_back(once);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Declared outside the callback, which fills them by reference, because the checks after
        // the launch compare against them.
        std::string level, damaged;
        Level resource;
        GameSceneFixture game([&] {
            GameData& data = GameData::Shared();
            // The second level, so that a restart which fell back to the first one would fail the
            // name check below. at() throws if the list is shorter than two.
            level = data.Classic().gameLevelsNames().at(1);
            data.Classic().SetCurrentLevelName(level);
            ASSERT_TRUE(GameDataUtility::SaveGameData());
            ASSERT_TRUE(GameDataUtility::LoadLevel(level));
            GameplayData& state = GameplayData::Shared();
            // Taken before the find is recorded, so this holds the level as it came from its
            // resource and serves as the yardstick for the restarted one.
            resource.Init(*state.Table, state.Words, state.levelArgument);
            // The iterator is dereferenced unchecked, so the level needs a word that is not
            // hidden. The word is copied before the state it comes from is changed.
            const LevelWord first = *std::ranges::find_if(
                state.Words, [](const LevelWord& w) { return w.Availability != WordStatus::Hidden; });
            state.UsedDidFoundAWord(first);
            // The find gets its bar colour too, so the save is complete apart from the damage
            // applied next.
            state.ColorUsed(engine::Color(0.3f, 0.6f, 0.9f, 0.6f));
            nlohmann::json saved = nlohmann::json::parse(state.ToJsonText());
            damage.apply(saved);
            // Kept as the exact text written to disk, since the copy of the damage is later
            // compared with it character by character.
            damaged = saved.dump();
            testsupport::WriteFile(engine::DataFolder::Path("levelData.json"), damaged);
            // A new process: the level in play is the built-in blank one.
            state.Init("", LetterTable(), {}, "", 0);
        });

        GameplayData& state = GameplayData::Shared();
        EXPECT_EQ(state.levelName, level);
        EXPECT_TRUE(state.WordsFound.empty());
        EXPECT_EQ(state.StarsGained, 0);
        EXPECT_EQ(state.Words, resource.Words);
        EXPECT_EQ(state.Table, resource.Table);
        // Rows go with _tableSizeX and columns with _tableSizeY, as the checks on the saved file
        // show. Cell coordinates start at 0, so the last cell is (rows - 1, columns - 1).
        const int rows = resource.Table->Rows(), columns = resource.Table->Columns();
        EXPECT_NE(game.CellObject({static_cast<float>(rows - 1), static_cast<float>(columns - 1)}), nullptr)
            << "a full table of cells";
        EXPECT_TRUE(game.Bars().empty());
        for (WordHintManager* entry : game.Entries()) EXPECT_FALSE(entry->found()) << entry->word();

        const nlohmann::json onDisk = ReadJson(game.DataFolder() / "levelData.json");
        EXPECT_EQ(onDisk["levelName"], level);
        EXPECT_EQ(onDisk["_tableSizeX"], rows);
        EXPECT_EQ(onDisk["_tableSizeY"], columns);
        EXPECT_TRUE(onDisk[kFound].empty()) << "the fresh level took the damaged file's place";
        EXPECT_EQ(engine::ReadTextFile(engine::CorruptPath(game.DataFolder() / "levelData.json")), damaged)
            << "a copy of the damage is kept";

        // Only the level's own words complete it.
        int completed = 0;
        // The callback writes to completed, which is declared first and therefore outlives the
        // subscription.
        engine::Subscription counting(EventManager::UsedDidCompleteLevel, [&] { ++completed; });
        const std::vector<LevelWord> listed = game.ListedWords();
        // Stops one short of the end: with five listed words it drags 0 to 3 and leaves the fifth
        // for the step after the check. Writing i + 1 < size also avoids the unsigned wrap of size
        // - 1 on an empty list.
        for (std::size_t i = 0; i + 1 < listed.size(); ++i) game.Drag(listed[i]);
        // Finds left over from the damaged file would show here as a level completed too early.
        EXPECT_EQ(completed, 0);
        game.Drag(listed.back());
        EXPECT_EQ(completed, 1);
    }
}

}  // namespace
}  // namespace scenesplay
