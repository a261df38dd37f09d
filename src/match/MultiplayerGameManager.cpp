/*
 * Adds two letter scores and a match ending to the base controller. The player's finds arrive
 * through the overridden method, the bot's through a subscription held while the component is
 * enabled. When the final animation completes, the scores decide which event goes out, which popup
 * opens and how the loss streak changes.
 */
#include "match/MultiplayerGameManager.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "events/MultiplayerEventManager.h"
#include "match/MultiplayerGameData.h"
#include "match/PopupPlayMultuplayerManager.h"
#include "puzzle/LevelWord.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/PopupManager.h"

namespace {

// Counts the word's grid cells, not the bytes of its text: a word over five cells scores 5 in any
// alphabet.
std::int32_t Letters(const LevelWord& word) {
    return static_cast<std::int32_t>(word.CoordinatesdInGrid.size());
}

void AddScore(std::int32_t& score, std::int32_t letters) {
    // Tested before adding, because signed overflow is undefined. A find that would pass the
    // maximum is left out whole.
    if (score > std::numeric_limits<std::int32_t>::max() - letters) return;
    score += letters;
}

}  // namespace

void MultiplayerGameManager::OnEnable() {
    GameManager::OnEnable();
    matchSubscriptions_.Add(MultiplayerEventManager::BootDidFoundAWord,
                            [this](const LevelWord& word) { BootDidFoundAWord(word); });
}

void MultiplayerGameManager::OnDisable() {
    matchSubscriptions_.Clear();
    GameManager::OnDisable();
}

void MultiplayerGameManager::Start() {
    GameManager::Start();
    // Counted at the start, so a match that is left early counts as well.
    MultiplayerGameData::CountMatchStarted();
}

void MultiplayerGameManager::UserDidFoundAWord(const LevelWord& word) {
    GameManager::UserDidFoundAWord(word);
    AddScore(_playerScore, Letters(word));
}

void MultiplayerGameManager::BootDidFoundAWord(const LevelWord& word) {
    UpdateWOrdCount();
    AddScore(_botScore, Letters(word));
}

void MultiplayerGameManager::FinalAnimationCompleted() {
    if (_ended) return;
    _ended = true;
    const PopupOpenOptions options{.animation = Animation::BottomUp, .duration = kResultPopupSeconds};
    // A tie goes to the player: 20 against 20 wins, 19 against 20 loses.
    if (_playerScore >= _botScore) {
        MultiplayerEventManager::CallUserDidWonMatch();
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_VICTORY_MULTI, options);
        SetPlayerLostInARaw(true);
        return;
    }
    // On a loss the streak is stored before the event goes out, so its handlers already read the
    // new value.
    SetPlayerLostInARaw(false);
    MultiplayerEventManager::CallUserDidUserDidLoseMatch();
    // The cast gives null both for no popup and for one of another type; the setup is then
    // skipped.
    if (auto* offer = dynamic_cast<PopupPlayMultuplayerManager*>(
            PopupManager::Instance().OpenPopup(GamePopups::POPUP_MULTIPLAYER_PAY, options)))
        offer->ConfigureForMultiplayer();
}

void MultiplayerGameManager::SetPlayerLostInARaw(bool userWon) { MultiplayerGameData::RecordMatchResult(userWon); }

void MultiplayerGameManager::Describe(nlohmann::json& out) const {
    GameManager::Describe(out);
    out["playerScore"] = _playerScore;
    out["botScore"] = _botScore;
}
