#pragma once
// In the game scenes: asks for a rating after the opening of a level while
// exactly 5 or 9 levels are completed, until the player agrees. In the scene
// with `arcadeRules` (the arcade scene) it asks once at most. Agreeing
// starts the review flow.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class GameData;

class ShowInAppReviewManager final : public engine::Component {
public:
    static constexpr int K_numbersOFLevelBeforeShowRatingFirstShow = 5;
    static constexpr int K_numbersOFLevelBeforeShowRatingSecondShow = 9;
    static constexpr int K_numbersOFLevelBeforeShowRatingThirdShow = 9;
    static constexpr float kOpenSeconds = 0.7f;

    GameData* _gameData = nullptr;  // the shared record when none is given
    bool arcadeRules = false;

    void CheckShowPopup();
    void OnRatingPressed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions events_;
};
