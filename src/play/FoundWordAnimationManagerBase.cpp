/*
 * Sends one flying object per letter of a found word towards a target and reports progress through
 * two events. AnimateWord finds the cells, picks a direction and launches the objects at growing
 * delays. The single-object event comes from each flight's callback, but the full completion comes
 * from a timer based on the letter count, so it does not wait for the flights. Listeners hold a
 * movable handle that leaves the event's list on Reset.
 */
#include "play/FoundWordAnimationManagerBase.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "play/PlayContextBuilder.h"
#include "puzzle/LevelWord.h"
#include "ui/animations/PopAnMoveToPositionAnimation.h"

FoundWordAnimationManagerBase::Listener::Listener(FoundWordAnimationManagerBase& manager, engine::Event<>& event,
                                                  std::function<void()> handler)
    : manager_(&manager), event_(&event), id_(event.Subscribe(std::move(handler))) {}

// Emptying the source leaves one owner of the id, so resetting the moved-from listener
// unsubscribes nothing.
FoundWordAnimationManagerBase::Listener::Listener(Listener&& other) noexcept
    : manager_(std::exchange(other.manager_, {})),
      event_(std::exchange(other.event_, nullptr)),
      id_(std::exchange(other.id_, 0)) {}

FoundWordAnimationManagerBase::Listener& FoundWordAnimationManagerBase::Listener::operator=(Listener&& other) noexcept {
    if (this != &other) {
        // Leaves the present subscription before its id is overwritten; afterwards nothing could
        // remove that handler. The self-check above keeps a self-move from dropping its own
        // subscription.
        Reset();
        manager_ = std::exchange(other.manager_, {});
        event_ = std::exchange(other.event_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void FoundWordAnimationManagerBase::Listener::Reset() {
    // The lists live in the manager: once it is gone there is nothing to leave.
    if (event_ && manager_.Get()) event_->Unsubscribe(id_);
    // Cleared in either case, which makes a second Reset harmless.
    event_ = nullptr;
    manager_.Reset();
    id_ = 0;
}

FoundWordAnimationManagerBase::Listener FoundWordAnimationManagerBase::ListenToSingleObjectCompleted(
    std::function<void()> handler) {
    return Listener(*this, GameSingleObjectAnimationCompleted, std::move(handler));
}

FoundWordAnimationManagerBase::Listener FoundWordAnimationManagerBase::ListenToWordFullyCompleted(
    std::function<void()> handler) {
    return Listener(*this, WordFAniamationFullyCompleted, std::move(handler));
}

void FoundWordAnimationManagerBase::Start() { gridUtility(); }

GridUtility* FoundWordAnimationManagerBase::gridUtility() {
    if (!_gridUtility) _gridUtility = GridOf(ContextFor(playContext, gameObject()), gameObject());
    return _gridUtility.Get();
}

void FoundWordAnimationManagerBase::WordFoundStarsAniamationFullyCompletedSendEvent(float time) {
    StartRoutine(RaiseFullyCompletedAfter(time));
}

engine::Routine FoundWordAnimationManagerBase::RaiseFullyCompletedAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    WordFAniamationFullyCompleted.Raise();
}

Direction FoundWordAnimationManagerBase::GetAnimationDirectionBasedOnWordPosition(
    const GridUtility::CellList& lettersFound, const LevelWord& wordFound) const {
    // Reads the cached grid, as a const method cannot run the look-up; AnimateWord calls
    // gridUtility() beforehand.
    const GridUtility* grid = _gridUtility.Get();
    if (!grid) return Direction::NUllPosition;
    // The first match wins: a word both on the first line and at the far right goes NE, not West.
    if (grid->IsWordAtThefirstLineOfTheScreen(wordFound)) return Direction::NE;
    if (grid->IsWordAtTheBottomOfTheScreen(wordFound)) return Direction::East;
    if (grid->IsWordAtTheFarRightOfTheScreen(wordFound)) return Direction::West;
    // The word's own direction is taken from its first two cells, so a shorter list has none.
    if (lettersFound.size() < 2) return Direction::NUllPosition;
    return grid->GetDirectionBetweenObjcets(lettersFound[0].Get(), lettersFound[1].Get());
}

void FoundWordAnimationManagerBase::AnimateWord(const LevelWord& wordFound) {
    const float letters = static_cast<float>(wordFound.CoordinatesdInGrid.size());
    GridUtility* grid = gridUtility();
    if (!grid) {
        engine::Log::Error(TypeName() + ": no GridUtility in the scene; \"" + wordFound.Word + "\" sends nothing");
    } else if (!finalAniamtionPosition) {
        engine::Log::Error(TypeName() + ": no target for the flying objects; \"" + wordFound.Word +
                           "\" sends nothing");
    } else if (!engine::Prefabs::Has(_animationPrefab)) {
        engine::Log::Error(TypeName() + ": unknown template \"" + _animationPrefab + "\"; \"" + wordFound.Word +
                           "\" sends nothing");
    } else {
        const GridUtility::CellList cells = grid->GetGameobjectForWord(wordFound);
        const Direction direction = GetAnimationDirectionBasedOnWordPosition(cells, wordFound);
        float delay = 0;
        for (const auto& cell : cells) {
            if (const engine::GameObject* object = cell.Get()) LaunchObject(*object, delay, direction);
            // Grows for an empty cell too, so the later letters keep their times: the third one
            // starts at 2 * kDelayPerObject.
            delay += kDelayPerObject;
        }
    }
    // Runs in every branch, since listeners such as EndOfTheLevelAnimationManager start on this
    // event even if nothing was sent. Four letters give 4 * kDelayPerObject plus the margin, while
    // the last launch has a delay of 3 * kDelayPerObject.
    WordFoundStarsAniamationFullyCompletedSendEvent(kDelayPerObject * letters + kFullCompletionMargin);
}

void FoundWordAnimationManagerBase::LaunchObject(const engine::GameObject& cell, float delay, Direction direction) {
    engine::GameObject* object = engine::Prefabs::Instantiate(_animationPrefab, gameObject());
    if (!object) return;
    engine::RectTransform& rt = object->transform();
    // The object is made under this manager, not under the cell, so it has to be moved to the
    // letter's place before the flight starts.
    rt.SetPosition(cell.transform().position());
    rt.SetLocalScale({1, 1, 1});
    auto* flight = object->GetComponent<PopAnMoveToPositionAnimation>();
    // Templates may come without the flight component; it is then added here.
    if (!flight) flight = &object->AddComponent<PopAnMoveToPositionAnimation>();
    // The callback holds a Ref instead of a bare pointer, so a flight that outlasts the manager
    // raises nothing.
    const engine::Ref<FoundWordAnimationManagerBase> self(this);
    flight->StartPopAndMoveAniamtion(*finalAniamtionPosition, delay, direction, [self] {
        if (FoundWordAnimationManagerBase* manager = self.Get()) manager->GameSingleObjectAnimationCompleted.Raise();
    });
}
