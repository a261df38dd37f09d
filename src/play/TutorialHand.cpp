/*
 * Slides a hand picture over the tutorial word and switches it with the player's input. The end of
 * the opening animation runs SetAnimation, which finds the word in the level and reads the
 * positions of its end cells; only if that succeeds does StartAnimation show the picture and start
 * the slide. The second component changes nothing but the picture's visibility until a word is
 * found, and asks the first through animating() whether there is a slide to show.
 */
#include "play/TutorialHand.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "events/EventManager.h"
#include "grid/GridUtility.h"
#include "grid/InputEventManager.h"
#include "play/PlayContextBuilder.h"
#include "progress/GameData.h"
#include "progress/GameplayData.h"

void TutorialHandAniamation::Awake() {
    if (!_image) _image = gameObject().GetComponent<engine::Image>();
}

void TutorialHandAniamation::OnEnable() {
    opened_ = engine::Subscription(EventManager::OpenAnimationCompleted, [this] { LaunchAnimation(); });
}

// Ends only the wait for the opening animation; a slide already started is killed in OnDestroy.
void TutorialHandAniamation::OnDisable() { opened_.Reset(); }

void TutorialHandAniamation::Start() {
    _gridUtility = GridOf(ContextFor(playContext, gameObject()), gameObject());
    if (engine::Image* image = _image.Get()) image->SetEnabled(false);
}

// The slide loops without end, so it has to be killed before the transform it moves is gone.
void TutorialHandAniamation::OnDestroy() { _animation.Kill(); }

void TutorialHandAniamation::LaunchAnimation() {
    if (SetAnimation()) StartAnimation();
}

bool TutorialHandAniamation::SetAnimation() {
    const std::string tutorialWord = GameData::Shared().TutorialFirstWordToFind();
    const GameplayData& level = ContextFor(playContext, gameObject()).level;
    const auto word = std::ranges::find_if(level.Words, [&](const LevelWord& w) {
        // A hidden word does not count even when its text matches, so the hand never gives one
        // away.
        return w.Word == tutorialWord && w.Availability != WordStatus::Hidden;
    });
    if (word == level.Words.end()) {
        engine::Log::Error("TutorialHandAniamation: the tutorial level does not list \"" + tutorialWord +
                           "\"; the hand stays hidden");
        return false;
    }
    // Looked up again in case Start has not run yet or found no grid.
    if (!_gridUtility) _gridUtility = GridOf(ContextFor(playContext, gameObject()), gameObject());
    if (!_gridUtility) {
        engine::Log::Error("TutorialHandAniamation: the scene has no grid; the hand stays hidden");
        return false;
    }
    const GridUtility::CellList cells = _gridUtility->GetGameobjectForWord(*word);
    // Both ends are dereferenced below, so a missing cell at either one stops the set-up here.
    if (cells.empty() || !cells.front() || !cells.back()) {
        engine::Log::Error("TutorialHandAniamation: \"" + tutorialWord + "\" has no cells in the table");
        return false;
    }
    _initialAnimationPosition = cells.front()->transform().position();
    _lastAnimationPosition = cells.back()->transform().position();
    return true;
}

void TutorialHandAniamation::StartAnimation() {
    // A second opening event would otherwise leave two slides pulling at the same hand.
    _animation.Kill();
    engine::RectTransform& hand = transform();
    // Placed before the tween is created, so that the slide sets out from the first cell.
    hand.SetPosition(_initialAnimationPosition);
    if (engine::Image* image = _image.Get()) image->SetEnabled(true);
    _animation = engine::Tweens::Move(hand, _lastAnimationPosition, kSlideSeconds)
                     .SetLoops(-1, engine::LoopType::Restart)
                     .SetTarget(&gameObject());
    // Nothing sets this back to false: it tells that a slide was started, not that the picture is
    // visible.
    animating_ = true;
}

void TutorialHandManager::Awake() {
    animation_ = gameObject().GetComponent<TutorialHandAniamation>();
    if (!image) image = gameObject().GetComponent<engine::Image>();
}

void TutorialHandManager::OnEnable() {
    subscriptions_.Add(InputEventManager::UserDidSelectFirstCell, [this](engine::GameObject&) { Show(false); });
    subscriptions_.Add(InputEventManager::UserDidStopDragging, [this](engine::GameObject&) { Show(true); });
    subscriptions_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord&) {
        Show(false);
        // Both components sit on this object, so destroying it also runs the OnDestroy that kills
        // the slide.
        engine::Destroy(&gameObject());
    });
}

void TutorialHandManager::OnDisable() { subscriptions_.Clear(); }

void TutorialHandManager::Show(bool visible) {
    // Only a hand that is moving comes back: one left hidden for want of its word stays hidden.
    TutorialHandAniamation* moving = animation_.Get();
    // Hiding always goes through; only showing depends on the slide.
    if (visible && !(moving && moving->animating())) return;
    if (engine::Image* picture = image.Get()) picture->SetEnabled(visible);
}
