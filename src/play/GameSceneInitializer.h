#pragma once
// Chooses the classic level of "GameScene" and loads or resumes it, when the
// component is created: it must be the scene's first component, so the level
// is in place before any other component wakes or starts.
//
//   1. "gamedata.json" is read over the player record.
//   2. A current level that is empty or not in the list of classic levels is
//      repaired to the level the player's progress stands at
//      (ClassicProgress::LevelAtProgress), and the repaired record is saved
//      at once, so the level played and the level number shown agree from
//      now on.
//   3. "levelData.json" is read over the level in play; a different level
//      name, or a saved state that cannot be played, starts the current
//      level fresh; the same name resumes it with its finds, stars and bar
//      colours.
//   4. Starting fresh loads the level resource (0 stars) and writes
//      "levelData.json" at once.
//
// A current level whose resource is missing (a renamed level) is logged and
// the first level of the list is started instead, and that choice is saved,
// so the scene never opens on a stale or empty table.
#include <memory>
#include <string>

#include "engine/core/Component.h"

class GameData;
struct PlayContext;

class GameSceneInitializer : public engine::Component {
public:
    // The level record to prepare, handed by the scene template (the scene's
    // own when none was handed).
    std::shared_ptr<const PlayContext> playContext;

    // The steps above; run by Awake.
    void PrepareClassicLevel();

protected:
    void Awake() override;

    GameData* _gameData = nullptr;

private:
    // Step 2; true when the name was changed.
    bool RepairCurrentLevelName();
    void SaveRepairedRecord();
    void StartFresh(const std::string& levelName);
};
