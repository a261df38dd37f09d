/*
 * Plays the closing animation of a level and then announces that it is over. Two signals lead to
 * it: the level-complete event only sets a flag, and the next full completion of a word's stars
 * starts the timeline. The end of the timeline starts a routine that waits and raises the final
 * event. Subscriptions last from OnEnable to OnDisable, while the two flags survive a disable, so
 * enabling the component again does not replay the animation.
 */
#include "play/EndOfTheLevelAnimationManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneLookup.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "events/EventManager.h"
#include "grid/GridUtility.h"
#include "play/PlayContextBuilder.h"
#include "play/WordFoundStarAniamationManager.h"
#include "progress/GameplayData.h"

void EndOfTheLevelAnimationManager::Awake() { _level = &ContextFor(playContext, gameObject()).level; }

GridUtility* EndOfTheLevelAnimationManager::Grid() {
    // Looked up on first use and again whenever the reference has become empty.
    if (!_gridUility) _gridUility = GridOf(ContextFor(playContext, gameObject()), gameObject());
    return _gridUility.Get();
}

void EndOfTheLevelAnimationManager::OnEnable() {
    _events.Add(EventManager::UsedDidCompleteLevel, [this] { UsedDidCompleteLevel(); });
    ListenToStars();
}

void EndOfTheLevelAnimationManager::Start() {
    // Second chance for a star manager that could not be found yet in OnEnable.
    ListenToStars();
    Grid();
}

void EndOfTheLevelAnimationManager::OnDisable() {
    _events.Clear();
    _starsCompleted.Reset();
}

void EndOfTheLevelAnimationManager::ListenToStars() {
    // OnEnable and Start both come here; a live subscription is kept as it is.
    if (_starsCompleted.Active()) return;
    if (!starAnimationManager) starAnimationManager = engine::FindInScene<WordFoundStarAniamationManager>(gameObject());
    if (FoundWordAnimationManagerBase* stars = starAnimationManager.Get())
        _starsCompleted = stars->ListenToWordFullyCompleted([this] { WordFAniamationFullyCompleted(); });
}

void EndOfTheLevelAnimationManager::UsedDidCompleteLevel() { _levelCompleted = true; }

void EndOfTheLevelAnimationManager::WordFAniamationFullyCompleted() {
    // Stars that finish before the level is complete are ignored, and those of further words
    // finishing later must not start a second timeline.
    if (!_levelCompleted || _animationStarted) return;
    _animationStarted = true;
    StartCompletionAnimation();
}

void EndOfTheLevelAnimationManager::StartCompletionAnimation() {
    namespace Tweens = engine::Tweens;
    GridUtility* grid = Grid();
    // A missing grid leaves no cells to visit, whereas a missing template costs only the faces:
    // the letters still shrink.
    if (!grid) engine::Log::Error("EndOfTheLevelAnimationManager: no GridUtility in the scene; no faces");
    if (!engine::Prefabs::Has(emojiPrefab))
        engine::Log::Error("EndOfTheLevelAnimationManager: unknown template \"" + emojiPrefab + "\"; no faces");

    _sequence = Tweens::NewSequence(this);
    bool any = false;
    if (grid && _level) {
        for (const LevelWord& word : _level->Words) {
            if (word.Availability != WordStatus::Visibile) continue;
            for (const auto& cellRef : grid->GetGameobjectForWord(word)) {
                engine::GameObject* cell = cellRef.Get();
                if (!cell) continue;
                // A cell shared by two listed words is visited twice, so its letter gets two
                // tweens to 0, both starting at 0.0 s.
                if (engine::GameObject* letter = cell->Child(0)) {
                    _sequence.Insert(0, Tweens::Scale(letter->transform(), 0.0f, kLetterOutSeconds)
                                            .SetEase(engine::Ease::InBack));
                    any = true;
                }
                if (engine::GameObject* face = engine::Prefabs::Instantiate(emojiPrefab, *cell)) {
                    // Hidden at once, because its tween starts only at kFaceInStart and the face
                    // would otherwise show over the shrinking letter.
                    face->transform().SetLocalScale({0, 0, 0});
                    _sequence.Insert(kFaceInStart, Tweens::Scale(face->transform(), 1.0f, kFaceInSeconds)
                                                       .SetEase(engine::Ease::OutBack));
                    any = true;
                }
            }
        }
    }
    if (!any) {
        // Nothing to animate: the pause follows at once.
        _sequence.Kill();
        // The event is raised even without a grid or a listed word, so whoever waits for the end
        // of the animation still hears of it.
        StartRoutine(RaiseCompletedAfterPause());
        return;
    }
    // The faces' slot keeps the timeline whole even when no face could be made.
    _sequence.InsertCallback(kFaceInStart + kFaceInSeconds, [] {});
    // With letters alone the tweens end at 0.5 s, but the empty callback at 1.0 + 0.5 = 1.5 s
    // holds this back until then.
    _sequence.OnComplete([this] { StartRoutine(RaiseCompletedAfterPause()); });
}

engine::Routine EndOfTheLevelAnimationManager::RaiseCompletedAfterPause() {
    co_await engine::WaitForSeconds{kPauseBeforeEvent};
    EventManager::CallLevelCompleteAnimationCompleted();
}

void EndOfTheLevelAnimationManager::Describe(nlohmann::json& out) const {
    out["levelCompleted"] = _levelCompleted;
    out["animationStarted"] = _animationStarted;
}
