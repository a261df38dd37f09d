#pragma once
// Prepares the match level while the scene's components are created: reads
// "gamedata.json" over the player record, then generates the match table
// into the level record. The classic level left in "levelData.json" is not
// touched (the match's play mode keeps it out of that file).
#include <memory>

#include "engine/core/Component.h"

struct PlayContext;

class MultiplayerGameSceneInitializer : public engine::Component {
public:
    std::shared_ptr<const PlayContext> playContext;

protected:
    void Awake() override;
};
