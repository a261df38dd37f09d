/*
 * Takes a nickname from the input field, cleans it while it is typed, judges it on confirm and
 * passes the player on to matchmaking. Each change of the text goes through OnTyped, so what
 * confirm reads has already been cleaned. One flag marks the name as accepted; from then on
 * further confirms are ignored and the field is no longer refocused.
 */
#include "match/PopupNicknameManager.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "match/ClickBinding.h"
#include "match/MultiplayerGameData.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/MessageBoxPopupManager.h"
#include "ui/popups/PopupManager.h"

void PopupNicknameManager::Awake() {
    matchui::BindClick(confirmButton.Get(), *this, &PopupNicknameManager::OnConfirmButtonPressed);
    if (engine::InputField* field = inputField.Get()) {
        field->SetCharacterLimit(static_cast<int>(MaxNumberOfcharacters));
        // With rich text off, markup typed into the name is shown as plain characters and does not
        // style the label.
        if (engine::Label* label = field->textComponent()) label->SetRichText(false);
        // The handler holds a reference that reads null once the popup is gone, so a late change
        // event does nothing instead of reaching a destroyed object.
        const engine::Ref<PopupNicknameManager> self(this);
        field->onValueChanged.Subscribe([self](const std::string& text) {
            if (PopupNicknameManager* popup = self.Get()) popup->OnTyped(text);
        });
    }
}

void PopupNicknameManager::Start() {
    if (engine::InputField* field = inputField.Get()) {
        field->SetText("");
        field->ActivateInputField();
    }
}

void PopupNicknameManager::Update() {
    // After an accepted name the popup is closing while the next one opens; pulling the focus back
    // here would compete with it.
    if (_confirmed) return;
    if (engine::InputField* field = inputField.Get(); field && !field->isFocused()) field->ActivateInputField();
}

void PopupNicknameManager::OnTyped(const std::string& text) {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    const std::string clean = NicknameText::Clean(text);
    // Setting the cleaned text raises this again, with nothing left to clean.
    if (clean != text) field->SetText(clean);
}

std::string PopupNicknameManager::inputFieldText() const {
    const engine::InputField* field = inputField.Get();
    return field ? field->text() : std::string();
}

void PopupNicknameManager::OnConfirmButtonPressed() {
    if (_confirmed) return;
    const std::string text = inputFieldText();
    engine::Log::Info("inputFieldText lengt " + std::to_string(engine::Utf8Length(text)));
    // The two refusals return before the flag is set, so the popup stays open and the player can
    // correct the name and confirm again.
    switch (NicknameText::Judge(text)) {
        case NicknameText::Verdict::TooLong:
            MessageBoxPopupManager::ShopPopup(
                LocalisationManager::GetLocalisedText(LocalisationKeys::Match::POPUP_NICKNAME_NAME_TOO_LONG),
                kMessageSeconds, true, kMessageFromBorder, nullptr);
            return;
        case NicknameText::Verdict::Empty:
            MessageBoxPopupManager::ShopPopup(
                LocalisationManager::GetLocalisedText(LocalisationKeys::Match::POPUP_NICKNAME_NAME_EMPTY),
                kMessageSeconds, true, kMessageFromBorder, nullptr);
            return;
        case NicknameText::Verdict::Accepted: break;
    }
    _confirmed = true;
    if (engine::Button* button = confirmButton.Get()) button->SetInteractable(false);
    // Stored before the matchmaking popup is opened, because that popup reads the nickname when it
    // starts, to fill the local player's box.
    MultiplayerGameData::SetUserNickname(text);
    PopupManager::Instance().ClosePopup(*this, true);
    PopupManager::Instance().OpenPopup(GamePopups::POPUP_MATCHMAKING,
                                       {.animation = Animation::RigtoToLefet, .duration = kNextPopupSeconds});
}
