#pragma once
// Reports a game scene's events to analytics with the number of the level
// being played: a hint asked for, the level completed, the rating prompt
// confirmed, and the hidden-word milestones the hidden-word logic hands it.
// The level number and the "game_mode" come from the scene's play mode, read
// once when the scene starts, so a level completed reports the level it was.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

struct PlayContext;

class GameSceneAnalyticsManager : public engine::Component {
public:
    // The category name sent with hints in the classic modes.
    static constexpr const char* kClassicCategory = "Normale Mode";

    std::shared_ptr<const PlayContext> playContext;

    int CurrentLevel() const { return _currentLevel; }

    // Called by the hidden-word logic.
    void PlayerFoundAllHiddenWord() const;
    void PlayerDiscoveredFirstHiddenWord() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void HitRequested();
    virtual void UsedDidCompleteLevel();
    void UserDidClickRatingButton() const;

    // Fixes the level number the first time it is needed (at the latest when the scene starts).
    void FixLevel();
    // The level number fixed when the scene started; -1 before.
    int _currentLevel = -1;

private:

    engine::Subscription hint_, completed_, rating_;
};
