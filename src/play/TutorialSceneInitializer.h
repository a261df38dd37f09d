#pragma once
// Prepares "TutorialScene" when the component is created (it must be the
// scene's first component): reads "gamedata.json" over the player record and
// puts the language's tutorial level ("Levels/Tutorial/EN/Tutorial" or
// ".../IT/Tutorial") into the level in play with no stars. "levelData.json"
// is not touched: a classic level left unfinished keeps its finds. The arcade
// record is loaded too, so the tutorial's finds count towards the first run.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "locale/LangCode.h"

struct PlayContext;

class TutorialSceneInitializer : public engine::Component {
public:
    static constexpr const char* kLevelName = "Tutorial";

    std::shared_ptr<const PlayContext> playContext;

    static std::string TutorialLevelPath(LangCode language);

protected:
    void Awake() override;
};
