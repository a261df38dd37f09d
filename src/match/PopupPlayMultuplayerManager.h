#pragma once
// "PopupPlayMultiplayer": the offer of a match for its entry fee. Opened by
// the home screen, after a lost match (its lost-match form) and after the
// reward of a won match.
//
// Confirm with too few coins opens "PopupNoMoney" over it. Otherwise the
// confirm button goes dead at once (the closing slide leaves it on screen, and
// a second tap must not take the fee again), the popup closes, the fee is
// taken and saved at once, and the nickname popup opens when no nickname is
// stored yet, the matchmaking otherwise. Close leaves the match scene for
// home; elsewhere it only closes the popup.
#include <memory>

#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
class Label;
class RawImage;
class Texture2D;
}  // namespace engine
class GameData;

// The confirm button's label: "OK -{0}" with the fee.
class PopupPlayMultiplayerOkButton : public engine::Component {
public:
    engine::Ref<engine::Label> _textLabel;
    GameData* _gameData = nullptr;

protected:
    void Start() override;
};

class PopupPlayMultuplayerManager : public Popup {
public:
    static constexpr float kNextPopupSeconds = 0.7f;
    static constexpr float kLeaveSeconds = 1.0f;

    GameData* _gameData = nullptr;
    engine::Ref<engine::Label> _txtLabel;
    engine::Ref<engine::RawImage> _rawImage;
    std::shared_ptr<const engine::Texture2D> _multiplayerRawImage;
    bool isLostMultiplayer = false;

    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> closeButton;

    void OnConfirmButtonPressed();
    void OnCloseButtonPressed();
    // The lost-match form: its text and picture.
    void ConfigureForMultiplayer();

    // The fee was taken by this popup.
    bool feeTaken() const { return _feeTaken; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool _feeTaken = false;
    bool _closing = false;
};
