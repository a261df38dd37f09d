/*
 * Asks the player to pay for the category that was selected when the popup woke. Awake takes the
 * category and connects the buttons, Start writes the price into the texts, and a tap leads to one
 * of three ends: confirmed, refused with a message, or back to the category scene. The answered_
 * flag is shared by both buttons, so once one answer is final neither tap has any effect. The
 * popup takes no coins itself; it raises the unlock event and leaves the payment to its handlers.
 */
#include "rewards/PopupUnlockCategory.h"

#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/Category.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"
#include "ui/popups/PopupManager.h"

std::string PopupUnlockCategory::ConfirmCaption(std::int32_t price) { return "OK " + std::to_string(price); }

std::string PopupUnlockCategory::Description(const std::string& text, std::int32_t price) {
    static constexpr std::string_view kPlaceholder = "{coin}";
    std::string out = text;
    const std::string value = std::to_string(price);
    // The search goes on behind the inserted number, so repeated placeholders are all replaced.
    // With a price of 200, "Pay {coin}" matches at 4, becomes "Pay 200", and the search resumes at
    // 4 + 3 = 7, finds nothing and ends. A text without the placeholder comes back unchanged.
    for (std::size_t at = out.find(kPlaceholder); at != std::string::npos; at = out.find(kPlaceholder, at + value.size()))
        out.replace(at, kPlaceholder.size(), value);
    return out;
}

void PopupUnlockCategory::Awake() {
    _gameData = &GameData::Shared();
    // This can be null, so the methods below check it before use. A later change of selection does
    // not reach this popup.
    _currentCategory = _gameData->Modes().currentSelectedCategory();
    // The buttons are children and go first when the popup is destroyed; the
    // handlers hold a weak handle in case the component goes alone.
    const engine::Ref<PopupUnlockCategory> self(this);
    if (engine::Button* confirm = buttonConfirm.Get())
        confirm->onClick.Subscribe([self] {
            if (PopupUnlockCategory* popup = self.Get()) popup->OnConfirmButtonPressed();
        });
    if (engine::Button* cancel = buttonCancel.Get())
        cancel->onClick.Subscribe([self] {
            if (PopupUnlockCategory* popup = self.Get()) popup->OnCancellPressed();
        });
}

void PopupUnlockCategory::Start() { ConfigurePopup(); }

void PopupUnlockCategory::ConfigurePopup() {
    // Without a category the texts are still written, with a price of 0.
    const std::int32_t price = _currentCategory ? _currentCategory->CategoryPrice() : 0;
    if (!_currentCategory) engine::Log::Error("PopupUnlockCategory: no category is selected");
    if (engine::Label* label = contentText.Get())
        label->SetText(Description(
            LocalisationManager::GetLocalisedTextForHtmlText(LocalisationKeys::Prompts::UNLOCK_CATEGORY_POP_DESC), price));
    if (engine::Label* label = confirmButtontext.Get()) label->SetText(ConfirmCaption(price));
}

void PopupUnlockCategory::SetButtonsInteractable(bool value) {
    if (engine::Button* confirm = buttonConfirm.Get()) confirm->SetInteractable(value);
    if (engine::Button* cancel = buttonCancel.Get()) cancel->SetInteractable(value);
}

void PopupUnlockCategory::OnConfirmButtonPressed() {
    // The popup slides out for a while after the answer: no second answer then.
    if (answered_) return;
    // Both buttons are off while the answer is worked out. The two paths that leave answered_
    // false must turn them on again, or the player would be stuck in the popup.
    SetButtonsInteractable(false);
    SoundManager::Instance().PlaySFX(SoundManager::Effect::GenericButton);
    if (!_currentCategory) {
        SetButtonsInteractable(true);
        return;
    }
    // An unlocked category passes whatever the wallet holds. A locked one needs the full price: at
    // 200, a player with 150 coins falls through to the message below.
    if (_currentCategory->IsCategoryUnlocked() || _gameData->Wallet().CanAfford(_currentCategory->CategoryPrice())) {
        // Set before the event and the close, and not cleared again, so taps during the slide-out
        // are ignored.
        answered_ = true;
        // Raised only while the category is still locked, so an unlocked one is not charged again.
        if (!_currentCategory->IsCategoryUnlocked()) EventManager::CallUserDidUnlockCategory();
        SoundManager::Instance().PlaySFX(SoundManager::Effect::SpendMoney);
        ReportAnswer(PopupResult::Confirmed);
        ClosePopupEvent(true);
        return;
    }
    Popup* opened = PopupManager::Instance().OpenPopup(PopupConstants::POPUP_GENERIC,
                                                       {.animation = Animation::RigtoToLefet, .duration = 0.7f});
    // If the message cannot be opened this is skipped, and the buttons still come back.
    if (auto* message = dynamic_cast<PopupGeneric*>(opened)) {
        // Closing on confirm too: its only button would otherwise do nothing.
        message->Configure({.tag = "",
                            .title = LocalisationManager::GetLocalisedText(LocalisationKeys::Prompts::POPUP_NO_COIN_TITLE),
                            .description =
                                LocalisationManager::GetLocalisedText(LocalisationKeys::Prompts::POPUP_NO_COIN_CONTENT),
                            .confirmationPopup = false,
                            .closeButtonActive = true,
                            .autoCloseOnUndo = true,
                            .autoCloseOnConfirm = true});
    }
    // Nothing was paid: the player may try again once the message is gone.
    SetButtonsInteractable(true);
}

void PopupUnlockCategory::OnCancellPressed() {
    if (answered_) return;
    answered_ = true;
    SetButtonsInteractable(false);
    SoundManager::Instance().PlaySFX(SoundManager::Effect::GenericButton);
    // No answer is reported here; the player leaves by the change of scene.
    ScreenTranstion::PerformTransition(Constants::CATEGORY_SCENE, kLeaveSeconds);
}
