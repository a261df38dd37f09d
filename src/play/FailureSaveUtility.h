#pragma once
// The saves written when the game has to stop because a frame broke: what the
// progress keeper writes when its scene is left, so the finds made since the
// last save are not lost with the process.
class FailureSaveUtility {
public:
    FailureSaveUtility() = delete;

    // "gamedata.json" once the launch has read it, and "levelData.json" when a
    // classic level is in play (a progress keeper in the active scene whose
    // play mode keeps its level there: not an arcade, tutorial, category or
    // match level). Before the launch nothing is
    // written: the records in memory are still the shipped defaults and would
    // overwrite the player's progress. Logs what it wrote.
    static void SaveProgress();
};
