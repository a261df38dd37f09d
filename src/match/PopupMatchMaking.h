#pragma once
// "PopupMatchMaking": a short pretend search for an opponent. The player's
// box shows the nickname; after a random wait of 1000 to 4999 ms the
// opponent's name is drawn from the pool, stored as "BotName" and shown,
// and one second later the match scene is faded in.
//
// Two ways out. Once an opponent is found the popup is leaving for the
// match: the scene change that destroys it (from home, or from the match
// scene for a rematch) leads on to the match. Destroyed before that, it was
// abandoned: in the match scene the player goes home. Either way its waits
// are cancelled.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Task.h"
#include "match/PopupMatchMakingUIManager.h"
#include "ui/popups/Popup.h"

class PopupMatchMaking : public Popup {
public:
    static constexpr int kMinWaitMs = 1000;
    static constexpr int kMaxWaitMsExclusive = 5000;
    static constexpr float kCloseAfterFoundSeconds = 2.5f;
    static constexpr float kLeaveSeconds = 1.0f;

    engine::Ref<PopupMatchMakingUIManager> uiManager;
    engine::CancellationSource cts;

    void StartFakeMatchamking();
    // A whole number of milliseconds in [1000, 4999].
    static int WaitRandomTime();
    static std::string GetRandomBotName();
    void SetUIOnMatchMaking(const std::string& opponentName, engine::Color opponenetColor);

    bool opponentFound() const { return _opponentFound; }
    void Describe(nlohmann::json& out) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Task Matchmake(engine::Ref<PopupMatchMaking> self, engine::CancellationToken token, int waitMs);

    bool _opponentFound = false;
};
