#pragma once
// "PopupUnlockCategory": the selected category's fourth level asks to be
// unlocked. It shows the price ("unlock_category_pop_desc" with "{coin}", and
// "OK <price>" on the confirm button). Confirming with enough coins raises
// UserDidUnlockCategory (the player record pays and unlocks, once) and closes
// the popup as confirmed; without enough coins the no-coin message opens and
// nothing is paid. Cancelling goes back to the category list. Each button
// works once; the confirm button again after a refused payment.
#include <string>

#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class Category;
class GameData;

class PopupUnlockCategory final : public Popup {
public:
    static constexpr float kLeaveSeconds = 1.0f;

    engine::Ref<engine::Label> contentText;
    engine::Ref<engine::Label> confirmButtontext;
    engine::Ref<engine::Button> buttonConfirm;
    engine::Ref<engine::Button> buttonCancel;

    // "OK {0}" with the price.
    static std::string ConfirmCaption(std::int32_t price);
    // The description with "{coin}" replaced by the price.
    static std::string Description(const std::string& text, std::int32_t price);

    void ConfigurePopup();
    void OnConfirmButtonPressed();
    void OnCancellPressed();

protected:
    void Awake() override;
    void Start() override;

private:
    void SetButtonsInteractable(bool value);

    GameData* _gameData = nullptr;
    Category* _currentCategory = nullptr;
    bool answered_ = false;
};
