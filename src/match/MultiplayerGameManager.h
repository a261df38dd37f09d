#pragma once
// The match's level controller: the classic controller's counting, plus the
// two scores. Each listed word scores its number of letters for whoever
// found it (the player through UserDidFoundAWord, the bot through
// BootDidFoundAWord); the bot's finds count towards completion too. After
// the completion animation the player wins with at least as many letters as
// the bot: the result popup opens; otherwise the entry popup offers a new match.
#include <cstdint>

#include "engine/events/Event.h"
#include "play/GameManager.h"

class MultiplayerGameManager : public GameManager {
public:
    static constexpr float kResultPopupSeconds = 0.7f;

    void FinalAnimationCompleted() override;
    void UserDidFoundAWord(const LevelWord& word) override;
    void BootDidFoundAWord(const LevelWord& word);
    // Stores the loss streak after the match.
    static void SetPlayerLostInARaw(bool userWon);

    std::int32_t playerScore() const { return _playerScore; }
    std::int32_t botScore() const { return _botScore; }

    void Describe(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    std::int32_t _botScore = 0;
    std::int32_t _playerScore = 0;
    // The ending runs once, however often the completion is reported.
    bool _ended = false;
    engine::Subscriptions matchSubscriptions_;
};
