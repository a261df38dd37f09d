#include "rewards/PopupNoMoney.h"

#include "audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "rewards/PopuoNoMoneyRewardedButton.h"

void PopupNoMoney::Awake() {
    // The button is a child and goes first when the popup is destroyed; the
    // handler holds a weak handle in case the component goes alone.
    if (engine::Button* close = buttonClose.Get()) {
        const engine::Ref<PopupNoMoney> self(this);
        close->onClick.Subscribe([self] {
            if (PopupNoMoney* popup = self.Get()) popup->OnCloseTapped();
        });
    }
}

void PopupNoMoney::OnCloseTapped() {
    if (engine::Button* close = buttonClose.Get()) close->SetInteractable(false);
    SoundManager::Instance().PlaySFX(SoundManager::Effect::GenericButton);
    ClosePopupEvent(true);
}
