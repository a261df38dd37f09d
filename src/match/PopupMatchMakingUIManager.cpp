/*
 * Switches the matchmaking popup from its searching look to its found look, and starts the move to
 * the match scene. Init comes first and hides the opponent's box; OpponenetFound then removes the
 * indicator and fills that box. The scene change is a free coroutine with no token and no
 * reference to the component, so once started it goes ahead even if the popup is destroyed.
 */
#include "match/PopupMatchMakingUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/Task.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedLabelBehaviour.h"
#include "progress/Constants.h"
#include "ui/animations/ScreenTranstion.h"

namespace {

engine::Task FadeToMatchAfterDelay() {
    co_await engine::Delay(PopupMatchMakingUIManager::kSceneChangeDelaySeconds);
    ScreenTranstion::PerformTransition(Constants::MULTIPLAYER_SCENE, PopupMatchMakingUIManager::kTransitionSeconds);
}

}  // namespace

void PopupMatchMakingUIManager::Init(const std::string& name, engine::Color localColor) {
    if (MatchMakingPopuPlayerUIManager* box = localPlayer.Get()) box->Init(name, localColor);
    if (MatchMakingPopuPlayerUIManager* box = opponentPlayer.Get()) box->gameObject().SetActive(false);
    if (engine::GameObject* indicator = loader.Get()) indicator->SetActive(true);
}

void PopupMatchMakingUIManager::OpponenetFound(const std::string& opponentName, engine::Color opponentColor) {
    // Destroyed rather than hidden, so the search look cannot be brought back on this popup by
    // calling Init again.
    if (engine::GameObject* indicator = loader.Get()) engine::Destroy(indicator);
    if (LocalisedLabelBehaviour* text = title.Get()) text->SetTextKey(LocalisationKeys::Match::MATCHMAKING_POP_FOUND);
    if (MatchMakingPopuPlayerUIManager* box = opponentPlayer.Get()) {
        box->gameObject().SetActive(true);
        box->Init(opponentName, opponentColor);
    }
}

void PopupMatchMakingUIManager::ChangeSceneAfterDelay() { FadeToMatchAfterDelay(); }
