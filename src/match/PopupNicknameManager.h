#pragma once
// "PopupNickname": asks once for the name the player is shown under. The
// field takes typed text (focused when the popup starts) capped at 13
// characters, control characters dropped; it keeps the focus while the
// popup is open. Confirm refuses a text too long
// or blank or of 3 characters or fewer with a short message; an accepted
// one is stored as "UserNickname" and the matchmaking follows. Only the
// text's length goes to the log: the name is the player's own.
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "match/NicknameText.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class PopupNicknameManager : public Popup {
public:
    static constexpr std::size_t MaxNumberOfcharacters = NicknameText::kMaxNumberOfcharacters;
    static constexpr float kMessageSeconds = 4.0f;
    static constexpr float kMessageFromBorder = 0.1f;
    static constexpr float kNextPopupSeconds = 0.7f;

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> confirmButton;

    void OnConfirmButtonPressed();
    std::string inputFieldText() const;

protected:
    void Awake() override;
    void Start() override;
    // The field is the popup's only input: a tap beside it must not leave the typing nowhere.
    void Update() override;

private:
    void OnTyped(const std::string& text);

    bool _confirmed = false;
};
