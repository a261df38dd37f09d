#pragma once
// Chooses and loads the level of "GameCategoryScene" when the component is
// created (it must be the scene's first component):
//   1. "gamedata.json" is read over the player record (the category records
//      are loaded first, so its saved choice finds its category);
//   2. the level at the category's CurrentLevelIndex continues when the
//      category's level in play is the shared level record holding that
//      level (finds made earlier in this process stay);
//   3. otherwise that level starts fresh in the shared level record, which
//      becomes the category's level in play. Nothing goes to "levelData.json".
// A relaunch therefore resumes the category at its position, not at its
// first level. Without a selected category, or with a level that cannot be
// read, nothing is started (logged) and the scene goes back to the list.
#include <memory>

#include "engine/core/Component.h"

class Category;
class GameData;
struct PlayContext;

class CategoryGameSceneInitializer : public engine::Component {
public:
    std::shared_ptr<const PlayContext> playContext;

    // The steps above; true when a level is in place. Run by Awake.
    bool PrepareCategoryLevel();
    bool Prepared() const { return prepared_; }

protected:
    void Awake() override;
    void Start() override;

    GameData* _gameData = nullptr;

private:
    bool prepared_ = false;
};
