#pragma once
// The game's own popups, as names the popup manager takes. The texts are the
// ones in Constants; the framework's popups (the generic question and
// message among them) are in PopupConstants.
#include "progress/Constants.h"
#include "ui/popups/PopupName.h"

class GamePopups {
public:
    GamePopups() = delete;

    static constexpr PopupName POPUP_WIN{Constants::POPUP_WIN};
    static constexpr PopupName POPUP_HIDDEN_WORD{Constants::POPUP_HIDDEN_WORD};
    static constexpr PopupName POPUP_UNLOCK_CATEGORY{Constants::POPUP_UNLOCK_CATEGORY};
    static constexpr PopupName POPUP_NO_MONEY{Constants::POPUP_NO_MONEY};
    static constexpr PopupName POPUP_ARCADE_MODE_GAME_OVER{Constants::POPUP_ARCADE_MODE_GAME_OVER};
    static constexpr PopupName POPUP_MULTIPLAYER_PAY{Constants::POPUP_MULTIPLAYER_PAY};
    static constexpr PopupName POPUP_NICKNAME{Constants::POPUP_NICKNAME};
    static constexpr PopupName POPUP_MATCHMAKING{Constants::POPUP_MATCHMAKING};
    static constexpr PopupName POPUP_VICTORY_MULTI{Constants::POPUP_VICTORY_MULTI};
    static constexpr PopupName POPUP_GET_REWARD{Constants::POPUP_GET_REWARD};
    static constexpr PopupName POPUP_WHEEL_OF_LUCK{Constants::POPUP_WHEEL_OF_LUCK};
};
