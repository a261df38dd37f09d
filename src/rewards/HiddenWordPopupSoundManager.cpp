/*
 * Plays one sound at each of two moments of the reward by listening to the popup and to its gift
 * view. The popup is resolved first because the gift view is searched for beneath it, and the two
 * listener members keep the subscriptions alive for as long as this component exists.
 */
#include "rewards/HiddenWordPopupSoundManager.h"

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "rewards/HiddenWordsPopupManager.h"
#include "rewards/HiddenWordsPopupShowGiftBoxAnimationManager.h"

void HiddenWordPopupSoundManager::Start() {
    if (!_hiddenWordsPopupManager) _hiddenWordsPopupManager = gameObject().GetComponentInParent<HiddenWordsPopupManager>();
    HiddenWordsPopupManager* popup = _hiddenWordsPopupManager.Get();
    if (!_hiddenWordsPopupShowGiftBoxAnimationManager && popup)
        _hiddenWordsPopupShowGiftBoxAnimationManager =
            popup->gameObject().GetComponentInChildren<HiddenWordsPopupShowGiftBoxAnimationManager>(true);
    if (popup)
        _rewardStarted = PopupNotificationListener(*popup, popup->UsedDidFoundHiddenWords, [] {
            SoundManager::Instance().PlaySFX(SoundManager::Effect::WinGameLong);
        });
    // Separate from the popup check: a gift view that was handed in is heard even without a popup.
    if (auto* gift = _hiddenWordsPopupShowGiftBoxAnimationManager.Get())
        _giftShown = PopupNotificationListener(*gift, gift->ShowGiftBoxAniamtionCompleted,
                                               [] { SoundManager::Instance().PlaySFX(SoundManager::Effect::Ding); });
}
