#pragma once
// The category scene's progress keeper: a completed level advances the
// selected category (the classic progress stays as it is), and every save
// writes "gamedata.json" and then the category's own file, when the scene is
// left, when the application is paused or loses focus, and after each find
// and completion. Nothing goes to "levelData.json".
#include "play/InGameDataManager.h"

class CategoryInGameDataManager final : public InGameDataManager {
public:
    void UsedDidCompleteLevel() override;
    void SaveGameData() override;
    void SaveGameDataInBackground() override;
};
