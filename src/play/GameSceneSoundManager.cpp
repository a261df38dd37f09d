/*
 * Maps input, level and star events to sound effects. During a drag it keeps its own state, the
 * first cell and the listed word announced since the press, because judging the release needs
 * both. The verdict is worked out here from the level and the grid rather than taken from the
 * level controller, so it has to hold whichever of the two hears the release first.
 */
#include "play/GameSceneSoundManager.h"

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "events/EventManager.h"
#include "grid/GridUtility.h"
#include "grid/InputEventManager.h"
#include "play/PlayContextBuilder.h"
#include "play/WordFoundStarAniamationManager.h"
#include "progress/GameplayData.h"

namespace {
void Play(SoundManager::Effect effect) { SoundManager::Instance().PlaySFX(effect); }
}  // namespace

void GameSceneSoundManager::Awake() { _level = &ContextFor(playContext, gameObject()).level; }

void GameSceneSoundManager::OnEnable() {
    _events.Add(InputEventManager::UserDidSelectFirstCell, [this](engine::GameObject& c) { UserDidSelectFirstCell(c); });
    _events.Add(InputEventManager::UserDidMoveToANewCell, [this](engine::GameObject& c) { UserDidMoveToANewCell(c); });
    _events.Add(InputEventManager::UserDidStopDragging, [this](engine::GameObject& c) { UserDidStopDragging(c); });
    _events.Add(InputEventManager::UserDidAbandonDragging, [this] { UserDidAbandonDragging(); });
    _events.Add(EventManager::UsedDidCompleteLevel, [this] { UsedDidCompleteLevel(); });
    _events.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& word) { _foundDuringDrag = word.Word; });
    ListenToStars();
}

void GameSceneSoundManager::Start() {
    // Tries again for a star manager that was not in the scene when this was enabled.
    // ListenToStars returns at once when already listening, so one landing gives one ding.
    ListenToStars();
    gridUtility();
}

void GameSceneSoundManager::OnDisable() {
    _events.Clear();
    _starLanded.Reset();
}

void GameSceneSoundManager::ListenToStars() {
    if (_starLanded.Active()) return;
    if (!starAnimationManager) starAnimationManager = engine::FindInScene<WordFoundStarAniamationManager>(gameObject());
    if (FoundWordAnimationManagerBase* stars = starAnimationManager.Get())
        _starLanded = stars->ListenToSingleObjectCompleted([this] { StarLanded(); });
}

GridUtility* GameSceneSoundManager::gridUtility() {
    if (!_gridUtility) _gridUtility = GridOf(ContextFor(playContext, gameObject()), gameObject());
    return _gridUtility.Get();
}

void GameSceneSoundManager::UserDidSelectFirstCell(engine::GameObject& cell) {
    _firstCell = &cell;
    _foundDuringDrag.clear();
    Play(SoundManager::Effect::LetterSelected);
}

void GameSceneSoundManager::UserDidMoveToANewCell(engine::GameObject&) { Play(SoundManager::Effect::LetterSelected); }

void GameSceneSoundManager::UserDidStopDragging(engine::GameObject& cell) {
    // Judged before the resets below, since IsSelectionAWord reads both fields.
    Play(IsSelectionAWord(cell) ? SoundManager::Effect::WordFound : SoundManager::Effect::WrongWord);
    _firstCell.Reset();
    _foundDuringDrag.clear();
}

void GameSceneSoundManager::UserDidAbandonDragging() {
    _firstCell.Reset();
    _foundDuringDrag.clear();
}

bool GameSceneSoundManager::IsSelectionAWord(const engine::GameObject& lastCell) {
    GridUtility* grid = gridUtility();
    const engine::GameObject* first = _firstCell.Get();
    // Without a grid, a first cell or a level the release counts as no word, so it sounds as
    // WrongWord.
    if (!grid || !first || !_level) return false;
    const std::string text = grid->GetWordFromSelecition(first, &lastCell);
    if (text.empty()) return false;
    // The last test covers the handler order: if the controller has already recorded CAT, the
    // still-to-find tests fail, but _foundDuringDrag equals CAT and the release sounds as
    // WordFound. A hidden word passes through IsWordInLevel even when found before, so it gets
    // this sound while the controller shows its toast.
    return _level->IsWordFound(text, WordStatus::Visibile) || _level->IsWordFound(text, WordStatus::PartiallyHidden) ||
           _level->IsWordInLevel(text, WordStatus::Hidden) || text == _foundDuringDrag;
}

void GameSceneSoundManager::UsedDidCompleteLevel() { Play(SoundManager::Effect::WinGame); }

void GameSceneSoundManager::StarLanded() { Play(SoundManager::Effect::Ding); }
