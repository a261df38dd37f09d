#pragma once
// Prepares "GameArcadeScene" when the component is created (it must be the
// scene's first component): reads "gamedata.json" over the player record and
// generates the run's level into the level in play, sized by the arcade
// record's level and starting with the run's stars. "levelData.json" is not
// touched, so a classic level left unfinished keeps its finds. When the scene
// starts, "PlayerPlayedArcadeMode" is set.
#include <memory>

#include "engine/core/Component.h"

struct PlayContext;

class ArcadeGameSceneInitializer : public engine::Component {
public:
    std::shared_ptr<const PlayContext> playContext;

protected:
    void Awake() override;
    void Start() override;
};
