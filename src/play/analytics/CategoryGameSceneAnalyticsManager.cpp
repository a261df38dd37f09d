/*
 * Replaces the base class's hint and completion reports with ones that carry the category's name,
 * and adds a report for the unlock. The base subscribes to the events and reaches these versions
 * through virtual calls; each report first asks Played() for the category and sends nothing when
 * there is none.
 */
#include "play/analytics/CategoryGameSceneAnalyticsManager.h"

#include "engine/base/Log.h"
#include "events/EventManager.h"
#include "progress/Category.h"
#include "progress/GameData.h"
#include "services/AnalyticsManager.h"

const Category* CategoryGameSceneAnalyticsManager::Played() {
    const Category* category = GameData::Shared().Modes().currentSelectedCategory();
    if (!category) engine::Log::Warning("category analytics: no category is being played; nothing reported");
    return category;
}

void CategoryGameSceneAnalyticsManager::OnEnable() {
    // Without the base call the hint, completion and rating events would not be heard.
    GameSceneAnalyticsManager::OnEnable();
    unlocked_ = engine::Subscription(EventManager::UserDidUnlockCategory, [this] { UserDidUnlockCategory(); });
}

void CategoryGameSceneAnalyticsManager::OnDisable() {
    GameSceneAnalyticsManager::OnDisable();
    unlocked_.Reset();
}

void CategoryGameSceneAnalyticsManager::UserDidUnlockCategory() const {
    if (const Category* category = Played()) AnalyticsManager::Instance().CategoryUnlocked(category->CategoryName());
}

void CategoryGameSceneAnalyticsManager::UsedDidCompleteLevel() {
    // Uses the category's index at the time of the event, whereas a hint sends the number fixed
    // earlier.
    if (const Category* category = Played())
        AnalyticsManager::Instance().LevelCompletedInCategory(category->CurrentLevelIndex(), category->CategoryName());
}

void CategoryGameSceneAnalyticsManager::HitRequested() {
    // The base version is not called, so the number has to be fixed here too.
    FixLevel();
    if (const Category* category = Played()) AnalyticsManager::Instance().HelpTapped(_currentLevel, category->CategoryName());
}
