#pragma once
// The level controller of every game scene. It turns a released selection
// into a found listed word, a found hidden word or nothing, counts the listed
// words found, declares the level complete and, after the completion
// animation, leaves what follows to the scene's play mode.
//
// While enabled it listens to the selection events (InputEventManager) and to
// UserDidFoundAWord, LevelCompleteAnimationCompleted and
// UserDidFinishTimeOnArcadeMode (EventManager). UsedDidCompleteLevel is
// raised inside the dispatch of the last UserDidFoundAWord, so its listeners
// run before the found-word listeners that subscribed after this component:
// the selection bar, which must judge a release first, belongs on an object
// created before the controller's.
//
// The arcade time-out flag "IS_FIRST_TIME_ARCADE_MODE" remembers that the
// current run has been offered its one continue.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
}
class GameplayData;
class GridUtility;
class LevelWord;
struct PlayContext;

class GameManager : public engine::Component {
public:
    // The scene's level, mode and grid, handed by the scene template (the
    // scene's own when none was handed).
    std::shared_ptr<const PlayContext> playContext;

    // Listed words found in this level so far.
    std::int32_t numbersOfWordsFound() const { return _numbersOfWordsFound; }
    engine::GameObject* firstSelectedObject() const { return _firstSelectedObject.Get(); }

    // --- handlers, public so that a scene's own flow can drive them ---
    void FirstCellSelected(engine::GameObject& cell);
    // Classifies the selection from the first cell to `cell`.
    void UserStopDragging(engine::GameObject& cell);
    // After the completion animation: whatever the scene's mode does then.
    virtual void FinalAnimationCompleted();
    virtual void UserDidFoundAWord(const LevelWord& word);
    // The arcade countdown ran out: the first time in a run offers a continue,
    // the second ends the run.
    void EventManagerOnUserDidFinishTimeOnArcadeMode();

    void Describe(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // One more listed word; the last one completes the level.
    void UpdateWOrdCount();
    const PlayContext& Play();

    GameplayData* _level = nullptr;
    GridUtility* _gridUtility = nullptr;
    engine::Ref<engine::GameObject> _firstSelectedObject;
    std::int32_t _numbersOfWordsFound = 0;

private:
    // The scene's grid queries, asked for again if the scene had none at start.
    GridUtility* Grid();

    engine::Subscriptions subscriptions_;
};
