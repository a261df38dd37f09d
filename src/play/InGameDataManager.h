#pragma once
// The progress keeper of a game scene. On UsedDidCompleteLevel it advances
// the classic level (GameData::UserCompletedLevel) where the scene's play
// mode counts its levels as classic ones (not in the arcade); it saves when
// the application goes to the background, when it loses focus and when the
// component is destroyed (the scene is left).
//
// A save writes "gamedata.json" and then "levelData.json". That second file
// holds the classic level left unfinished, so it is written only where the
// mode keeps its level there: an arcade run's generated "Random Level" and
// the tutorial level leave it alone, and the classic finds survive them.
#include <memory>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

class GameData;
struct PlayContext;

class InGameDataManager : public engine::Component {
public:
    // The scene's level and mode, handed by the scene template (the scene's
    // own when none was handed).
    std::shared_ptr<const PlayContext> playContext;

    virtual void UsedDidCompleteLevel();
    // "gamedata.json", then "levelData.json" where the mode keeps its level there.
    virtual void SaveGameData();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    const PlayContext& Play();

    GameData* _gameData = nullptr;

private:
    engine::Subscriptions subscriptions_;
};
