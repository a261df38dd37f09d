#pragma once
// The game scene's sound effects:
//   UsedDidCompleteLevel                   WinGame
//   a star lands                           Ding
//   first cell of a drag, each new cell    LetterSelected
//   finger lifted                          WordFound when the text from the first
//                                          cell to the last is a listed word still
//                                          to find or any hidden word of the level,
//                                          WrongWord otherwise (also for a tap)
//   drag dropped (lifted under a popup)    nothing
// A listed word that the level controller records during the same release
// (whichever handler runs first) still counts as still to find.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "play/FoundWordAnimationManagerBase.h"

namespace engine {
class GameObject;
}
class GameplayData;
class GridUtility;
struct PlayContext;

class GameSceneSoundManager : public engine::Component {
public:
    // The star animation; the scene's WordFoundStarAniamationManager when unset.
    engine::Ref<FoundWordAnimationManagerBase> starAnimationManager;
    // The level and grid, handed by the scene template (the scene's own when
    // none was handed).
    std::shared_ptr<const PlayContext> playContext;

    // Handlers.
    void UserDidSelectFirstCell(engine::GameObject& cell);
    void UserDidMoveToANewCell(engine::GameObject& cell);
    void UserDidStopDragging(engine::GameObject& cell);
    void UserDidAbandonDragging();  // silent: the drag is forgotten
    void UsedDidCompleteLevel();
    void StarLanded();

    // Whether releasing on `lastCell` sounds as a word found.
    bool IsSelectionAWord(const engine::GameObject& lastCell);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ListenToStars();
    GridUtility* gridUtility();

    GameplayData* _level = nullptr;
    engine::Ref<engine::GameObject> _firstCell;
    engine::Ref<GridUtility> _gridUtility;
    // The listed word found since the drag began (the controller may record it first).
    std::string _foundDuringDrag;
    engine::Subscriptions _events;
    FoundWordAnimationManagerBase::Listener _starLanded;
};
