/*
 * Turns game events into analytics calls while the component is enabled. FixLevel reads the level
 * number from the play mode once and keeps it in _currentLevel, which the reports share, so a
 * later change of the mode's number does not alter them.
 */
#include "play/analytics/GameSceneAnalyticsManager.h"

#include "events/EventManager.h"
#include "play/PlayContext.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "services/AnalyticsManager.h"

void GameSceneAnalyticsManager::FixLevel() {
    // -1 marks a number not read yet; once it is 0 or more, further calls change nothing.
    if (_currentLevel >= 0) return;
    _currentLevel = ContextFor(playContext, gameObject()).mode->AnalyticsLevelNumber();
}

void GameSceneAnalyticsManager::Start() { FixLevel(); }

void GameSceneAnalyticsManager::OnEnable() {
    // The handlers are called through the object, so a subclass's overrides of the hint and
    // completion reports run without subscribing again.
    hint_ = engine::Subscription(EventManager::UserDidRequestFindUndiscoverLetter, [this] { HitRequested(); });
    completed_ = engine::Subscription(EventManager::UsedDidCompleteLevel, [this] { UsedDidCompleteLevel(); });
    rating_ = engine::Subscription(EventManager::UserDidClickRatingButton, [this] { UserDidClickRatingButton(); });
}

void GameSceneAnalyticsManager::OnDisable() {
    hint_.Reset();
    completed_.Reset();
    rating_.Reset();
}

void GameSceneAnalyticsManager::HitRequested() {
    // Events are heard from OnEnable on, so a hint may come before Start has fixed the number.
    FixLevel();
    AnalyticsManager::Instance().HelpTapped(_currentLevel, kClassicCategory);
}

void GameSceneAnalyticsManager::UsedDidCompleteLevel() {
    FixLevel();
    // Unlike the level number, the game mode is read afresh at each completion.
    AnalyticsManager::Instance().LevelCompletedEvent(_currentLevel,
                                                     ContextFor(playContext, gameObject()).mode->AnalyticsGameMode());
}

void GameSceneAnalyticsManager::UserDidClickRatingButton() const {
    AnalyticsManager::Instance().PlayerDidClickOnShareButton(_currentLevel);
}

void GameSceneAnalyticsManager::PlayerFoundAllHiddenWord() const {
    AnalyticsManager::Instance().PlayerDidFoundHiddenWords(_currentLevel, kClassicCategory);
}

void GameSceneAnalyticsManager::PlayerDiscoveredFirstHiddenWord() const {
    AnalyticsManager::Instance().PlayerDiscoveredFirstHiddenWord(_currentLevel);
}
