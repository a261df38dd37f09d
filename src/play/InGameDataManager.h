#pragma once
// The progress keeper of a game scene. On UsedDidCompleteLevel it advances
// the classic level (ClassicProgress::UserCompletedLevel) where the scene's play
// mode counts its levels as classic ones (not in the arcade).
//
// It saves after every word found (listed or hidden) and every completed
// level, so that a crash costs no finds; those saves are written off the main
// thread and never hold up a frame. It also saves when the application goes
// to the background, when it loses focus and when the component is destroyed
// (the scene is left); those wait until the files are on disk, because the
// process may be frozen or ended right after.
//
// A save writes "gamedata.json" and then "levelData.json". That second file
// holds the classic level left unfinished, so it is written only where the
// scene's mode keeps its level there (PlayMode::KeepsLevelInPlayFile): the
// arcade's generated "Random Level", the tutorial level, a category's and a
// match's level leave it alone, and the classic finds survive them.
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
    // "gamedata.json", then "levelData.json" where the mode keeps its level
    // there; returns once both are written.
    virtual void SaveGameData();
    // The same save, written off the main thread.
    virtual void SaveGameDataInBackground();
    // Whether its saves write "levelData.json" (the scene's mode keeps its level there).
    bool KeepsLevelInPlayFile() const;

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
