#pragma once
// The reward popup's sounds: "WinGameLong" when the reward starts, "Ding"
// when the gift has shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/PopupNotification.h"

class HiddenWordsPopupManager;
class HiddenWordsPopupShowGiftBoxAnimationManager;

class HiddenWordPopupSoundManager : public engine::Component {
public:
    // The popup's own when none are handed.
    engine::Ref<HiddenWordsPopupShowGiftBoxAnimationManager> _hiddenWordsPopupShowGiftBoxAnimationManager;
    engine::Ref<HiddenWordsPopupManager> _hiddenWordsPopupManager;

protected:
    void Start() override;

private:
    PopupNotificationListener _rewardStarted;
    PopupNotificationListener _giftShown;
};
