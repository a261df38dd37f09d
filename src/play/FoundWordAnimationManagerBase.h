#pragma once
// Base of the animations in which objects fly from a found word's cells to a
// counter (the stars, the hidden-word faces, the opponent's stars).
//
// Each flying object is made from `_animationPrefab` (a Prefabs template
// name) under this manager's object, at its cell, and flies with
// PopAnMoveToPositionAnimation to `finalAniamtionPosition`; its arrival
// raises GameSingleObjectAnimationCompleted. The word counts as complete on a
// clock of its own, WordFAniamationFullyCompleted, which does not wait for
// the objects still in flight.
//
// The manager's object must sit under the game canvas, drawn above the grid.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/time/Routine.h"
#include "grid/GridUtility.h"
#include "puzzle/Direction.h"

namespace engine {
class GameObject;
}
class LevelWord;
struct PlayContext;

class FoundWordAnimationManagerBase : public engine::Component {
public:
    // Seconds between the departures of two neighbouring letters.
    static constexpr float kDelayPerObject = 0.15f;
    // Added to the letters' delays before the word counts as complete.
    static constexpr float kFullCompletionMargin = 0.2f;

    // One call per flying object that reaches its target.
    engine::Event<> GameSingleObjectAnimationCompleted;
    // One call per word once its animation counts as complete.
    engine::Event<> WordFAniamationFullyCompleted;

    // The scene's grid, handed by the scene template (the scene's own when none was handed).
    std::shared_ptr<const PlayContext> playContext;
    std::string _animationPrefab;                            // template of the flying object
    engine::Ref<engine::GameObject> finalAniamtionPosition;  // where the objects go

    // A subscription to one of the callback lists above that is dropped safely
    // whichever of the listener and the manager goes first.
    class Listener {
    public:
        Listener() = default;
        Listener(FoundWordAnimationManagerBase& manager, engine::Event<>& event, std::function<void()> handler);
        Listener(Listener&& other) noexcept;
        Listener& operator=(Listener&& other) noexcept;
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        ~Listener() { Reset(); }
        void Reset();
        bool Active() const { return event_ != nullptr; }

    private:
        engine::Ref<FoundWordAnimationManagerBase> manager_;
        engine::Event<>* event_ = nullptr;
        engine::HandlerId id_ = 0;
    };
    Listener ListenToSingleObjectCompleted(std::function<void()> handler);
    Listener ListenToWordFullyCompleted(std::function<void()> handler);

    // Waits `time` seconds, then raises WordFAniamationFullyCompleted.
    virtual void WordFoundStarsAniamationFullyCompletedSendEvent(float time);

    // Where the objects pop before flying: NE when the whole word is in the
    // first row, East in the last row, West in the last column, otherwise the
    // direction from the first cell to the second (NUllPosition for a
    // one-letter word or cells that are not on a line).
    Direction GetAnimationDirectionBasedOnWordPosition(const GridUtility::CellList& lettersFound,
                                                       const LevelWord& wordFound) const;

    // The grid queries (taken when the scene starts, or on first need).
    GridUtility* gridUtility();

protected:
    void Start() override;

    // Sends one object per cell of the word, the n-th leaving n x 0.15 s after
    // the others have popped, and starts the full-completion clock
    // (0.15 s per letter + 0.2 s). Missing cells, target or template are
    // logged and send nothing, but the clock still runs: the level must be
    // able to end without its stars.
    void AnimateWord(const LevelWord& wordFound);

    // Makes one flying object at the cell and starts it.
    virtual void LaunchObject(const engine::GameObject& cell, float delay, Direction direction);

    engine::Ref<GridUtility> _gridUtility;

private:
    engine::Routine RaiseFullyCompletedAfter(float seconds);
};
