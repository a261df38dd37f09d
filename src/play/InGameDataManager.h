#pragma once
// The progress keeper of a game scene. On UsedDidCompleteLevel it advances
// the classic level (ClassicProgress::UserCompletedLevel) unless the active scene is
// the arcade one; it saves when the application goes to the background, when
// it loses focus and when the component is destroyed (the scene is left).
//
// A save writes "gamedata.json" and then "levelData.json". That second file
// holds the classic level left unfinished, so it is written only where a
// classic level is in play: in "GameArcadeScene" (its generated "Random
// Level") and "TutorialScene" (the tutorial level) the keeper leaves it
// alone, and the classic finds survive an arcade run or the tutorial.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class GameData;

class InGameDataManager : public engine::Component {
public:
    virtual void UsedDidCompleteLevel();
    // "gamedata.json", then "levelData.json" where the scene plays a classic level.
    virtual void SaveGameData();

    // False in the scenes whose level is not a classic one.
    static bool ScenePlaysClassicLevel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    GameData* _gameData = nullptr;

private:
    engine::Subscriptions subscriptions_;
};
