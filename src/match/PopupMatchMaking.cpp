/*
 * Runs a pretend opponent search as one coroutine: it waits, draws a bot name, shows it, starts
 * the scene change and waits again before closing the popup. Starting the popup makes a fresh
 * cancellation source and passes its token to the coroutine; destroying the popup cancels it,
 * which ends whichever wait is running. The found flag, set between the two waits, is how the
 * destruction tells an abandoned search from one that is leading on to the match.
 */
#include "match/PopupMatchMaking.h"

#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "match/BotNamePool.h"
#include "match/MultiplayerGameData.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/Constants.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/popups/PopupManager.h"

void PopupMatchMaking::Start() { StartFakeMatchamking(); }

void PopupMatchMaking::StartFakeMatchamking() {
    cts = engine::CancellationSource();
    if (PopupMatchMakingUIManager* ui = uiManager.Get())
        ui->Init(MultiplayerGameData::UserNickname(), MultiplayerGameData::localPlayerColor());
    Matchmake(engine::Ref<PopupMatchMaking>(this), cts.Token(), WaitRandomTime());
}

int PopupMatchMaking::WaitRandomTime() { return engine::Random::Shared().Range(kMinWaitMs, kMaxWaitMsExclusive); }

std::string PopupMatchMaking::GetRandomBotName() {
    // The upper bound is exclusive, as with the wait time, so passing the pool's size makes its
    // last name reachable and no index past it.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(BotNamePool::kNames.size()));
    return std::string(BotNamePool::kNames[static_cast<std::size_t>(index)]);
}

void PopupMatchMaking::SetUIOnMatchMaking(const std::string& opponentName, engine::Color opponenetColor) {
    SoundManager::Instance().PlaySFX(SoundManager::Effect::MatchFound);
    if (PopupMatchMakingUIManager* ui = uiManager.Get()) ui->OpponenetFound(opponentName, opponenetColor);
}

// Touches the popup only through `self`, which reads null once it is gone.
engine::Task PopupMatchMaking::Matchmake(engine::Ref<PopupMatchMaking> self, engine::CancellationToken token,
                                         int waitMs) {
    // The wait comes in milliseconds and Delay takes seconds: 1500 becomes 1.5. A false result
    // means the token was cancelled during the wait.
    if (!co_await engine::Delay(static_cast<float>(waitMs) / 1000.0f, token)) {
        engine::Log::Info("PopupMatchMaking: the search was cancelled");
        co_return;
    }
    // Looked up only after the wait, since the popup may have been destroyed meanwhile; for the
    // same reason this pointer is not used past the next co_await.
    PopupMatchMaking* popup = self.Get();
    if (!popup || token.IsCancellationRequested()) co_return;

    MultiplayerGameData::SetBotName(GetRandomBotName());
    // Set before the scene change is started: OnDestroy reads it, and a popup destroyed on the way
    // to the match would otherwise send the player home.
    popup->_opponentFound = true;
    popup->SetUIOnMatchMaking(MultiplayerGameData::BotName(), MultiplayerGameData::botPlayerColor());
    PopupMatchMakingUIManager::ChangeSceneAfterDelay();

    // At 2.5 seconds this outlasts the 1 second delay plus the 1 second transition, so normally
    // the scene change removes the popup first and cancels this wait.
    if (!co_await engine::Delay(kCloseAfterFoundSeconds, token)) {
        engine::Log::Info("PopupMatchMaking: the wait after the opponent was cancelled");
        co_return;
    }
    // Still here (the scene change did not take it): it goes now.
    if (PopupMatchMaking* still = self.Get()) PopupManager::Instance().ClosePopup(*still, true);
}

void PopupMatchMaking::OnDestroy() {
    cts.Cancel();
    // Abandoned in the match scene: home. Not while the game is closing down.
    if (!_opponentFound && !engine::Application::Instance().QuitRequested() &&
        PlayContextOfActiveScene()->mode->PlaysMatch())
        ScreenTranstion::PerformTransition(Constants::HOME_SCENE, kLeaveSeconds);
    Popup::OnDestroy();
}

void PopupMatchMaking::Describe(nlohmann::json& out) const {
    Popup::Describe(out);
    out["opponentFound"] = _opponentFound;
}
