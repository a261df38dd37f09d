#pragma once
// The completion animation: once the level is complete, at the first full
// completion of a found word's stars, every letter of the listed (Visibile)
// words shrinks away and a face pops up in its cell; 0.4 s after the
// animation ends, LevelCompleteAnimationCompleted is raised. Runs once per scene.
//
//   0.0 s  each letter (the cell's first child): scale to 0 over 0.5 s, in-back
//   1.0 s  a face from `emojiPrefab`, made at scale 0 under the cell: scale to 1 over 0.5 s, out-back
//   1.5 s  done; 1.9 s LevelCompleteAnimationCompleted
// A cell shared by two such words gets two faces. Without any such word the
// animation is empty and the event follows 0.4 s after it starts.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "play/FoundWordAnimationManagerBase.h"

class GameplayData;
class GridUtility;
struct PlayContext;

class EndOfTheLevelAnimationManager : public engine::Component {
public:
    static constexpr const char* kDefaultFaceTemplate = "Play/CompletionFace";
    static constexpr float kLetterOutSeconds = 0.5f;
    static constexpr float kFaceInStart = 1.0f;
    static constexpr float kFaceInSeconds = 0.5f;
    static constexpr float kPauseBeforeEvent = 0.4f;

    std::string emojiPrefab = kDefaultFaceTemplate;
    // The star animation; the scene's WordFoundStarAniamationManager when unset.
    engine::Ref<FoundWordAnimationManagerBase> starAnimationManager;
    // The level and grid, handed by the scene template (the scene's own when
    // none was handed).
    std::shared_ptr<const PlayContext> playContext;

    // Handlers.
    void UsedDidCompleteLevel();
    void WordFAniamationFullyCompleted();

    bool LevelCompleted() const { return _levelCompleted; }
    bool AnimationStarted() const { return _animationStarted; }
    const engine::Sequence& sequence() const { return _sequence; }

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ListenToStars();
    GridUtility* Grid();
    void StartCompletionAnimation();
    engine::Routine RaiseCompletedAfterPause();

    GameplayData* _level = nullptr;
    engine::Ref<GridUtility> _gridUility;
    bool _levelCompleted = false;
    bool _animationStarted = false;
    engine::Sequence _sequence;
    engine::Subscriptions _events;
    FoundWordAnimationManagerBase::Listener _starsCompleted;
};
