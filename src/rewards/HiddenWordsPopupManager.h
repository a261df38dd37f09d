#pragma once
// "PopupHiddenWords": the hidden words found so far, the progress towards
// the target and the reward's size; once the target is reached its main
// button hands the reward out through a short gift animation.
//
//   button (unlocked) -> SendShowRewardEvent -> UsedDidFoundHiddenWords
//     -> gift view (2 s + 1 s) -> ShowGiftBoxAniamtionCompleted
//     -> reward reveal (3.2 s) -> OnRewardEarnedAniamtionCompleted
//     -> UserDidColletectHiddenWordsReward, the record saved, closed 1.5 s later
//
// The reward is collected once per popup however often its button is tapped:
// the reward starts once, and the collection is paid once.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "rewards/PopupNotification.h"
#include "ui/popups/Popup.h"

class HiddenWordsPopupCoinSpwanManager;

class HiddenWordsPopupManager final : public Popup {
public:
    static constexpr float kCloseAfterCollectSeconds = 1.5f;

    // The player asked for the reward and it is unlocked.
    engine::Event<> UsedDidFoundHiddenWords;

    // The reward reveal of this popup; the one among its children when none is handed.
    engine::Ref<HiddenWordsPopupCoinSpwanManager> _hiddenWordsPopupCoinSpwanManager;

    // Starts the reward when the collection holds at least the (usable)
    // target and the reward has not started yet in this popup; otherwise nothing.
    void SendShowRewardEvent();
    // The reveal ended: collect (once) and close.
    void OnRewardEarnedAniamtionCompleted();

    bool rewardStarted() const { return _rewardStarted; }
    bool rewardCollected() const { return _rewardCollected; }

protected:
    void Start() override;

private:
    bool _rewardStarted = false;
    bool _rewardCollected = false;
    PopupNotificationListener _revealed;
};
