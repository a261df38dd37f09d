#pragma once
// The category scene's reports: as a game scene's, with the category's name
// instead of the classic modes', its level position as the level number, and
// the category's unlock.
#include "engine/events/Event.h"
#include "play/analytics/GameSceneAnalyticsManager.h"

class Category;

class CategoryGameSceneAnalyticsManager final : public GameSceneAnalyticsManager {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void HitRequested() override;
    void UsedDidCompleteLevel() override;

private:
    void UserDidUnlockCategory() const;
    // The category being played; none (logged once per report) outside one.
    static const Category* Played();

    engine::Subscription unlocked_;
};
