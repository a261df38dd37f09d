/*
 * Decides whether the reward may start and collects it when the reveal reports its end. Two flags
 * keep the order: collecting needs a started reward, and each flag is set once and not cleared, so
 * a reveal that ends without a started reward pays nothing.
 */
#include "rewards/HiddenWordsPopupManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "events/EventManager.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/HiddenWordsProgress.h"
#include "rewards/HiddenWordsPopupCoinSpwanManager.h"

void HiddenWordsPopupManager::Start() {
    if (!_hiddenWordsPopupCoinSpwanManager)
        _hiddenWordsPopupCoinSpwanManager = gameObject().GetComponentInChildren<HiddenWordsPopupCoinSpwanManager>(true);
    if (HiddenWordsPopupCoinSpwanManager* reveal = _hiddenWordsPopupCoinSpwanManager.Get())
        _revealed = PopupNotificationListener(*reveal, reveal->OnRewardEarnedAniamtionCompleted,
                                              [this] { OnRewardEarnedAniamtionCompleted(); });
}

void HiddenWordsPopupManager::SendShowRewardEvent() {
    if (_rewardStarted) return;
    // Checked against the record at the moment of the request, whatever the button decided when
    // the popup opened.
    if (!hiddenwords::RewardDue(GameData::Shared())) {
        engine::Log::Info("hidden words: the reward is not due; nothing is handed out");
        return;
    }
    // Set before raising, so a handler that asks again during the event is turned away.
    _rewardStarted = true;
    UsedDidFoundHiddenWords.Raise();
}

void HiddenWordsPopupManager::OnRewardEarnedAniamtionCompleted() {
    if (!_rewardStarted || _rewardCollected) return;
    _rewardCollected = true;
    // Raised before the save so that the credited hints are part of what is written.
    EventManager::CallUserDidColletectHiddenWordsReward();
    // The hints are credited now: a crash before the next save point must not lose them.
    GameDataUtility::SaveGameDataInBackground(GameData::Shared());
    Invoke("CloseAfterCollect", kCloseAfterCollectSeconds, [this] { ClosePopupEvent(true); });
}
