#pragma once
// Offers the wheel of luck once a day and pays what it lands on.
//
// When its screen starts, on a day after the one the game last went to the
// background (and unless the player turned the notification prompt down),
// it opens the wheel, once that day (never on the installation's first day,
// which the launch stores as the day clock's first day): the day of the offer is remembered, so
// coming back to the screen later the same day does not offer it again. A
// layout button may open it at any time (ShowWheelOfLuck).
//
// Every spin takes one of the day's spins (never below none), credits the
// prize and saves the player record at once, then shows the prize.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "wheel/WheelPiece.h"

class GameData;
namespace PelmorGames::Standard_Popups::WheelOfLuck_Popup {
class WheelOfLuckPopup;
}

class WheelOfLuckShowManager final : public engine::Component {
public:
    static constexpr std::int32_t kMaxAttempts = 6;
    // The day (days since 1970, UTC) the wheel was last offered by itself.
    static constexpr const char* K_WHEEL_OFFERED_DAY = "WheelOfLuckOfferedDay";

    std::string gameFont;  // family of the popup's texts; empty: the game's font

    // Opens the popup with today's spins; the opened popup (the one already
    // open, if any), or null (logged).
    PelmorGames::Standard_Popups::WheelOfLuck_Popup::WheelOfLuckPopup* ShowWheelOfLuck();
    // Credits the prize by its label: "Coins", "Hintfreze", "Hintstandard";
    // any other grants nothing.
    static void SavePrizeIndex(const PelmorGames::PickerWheelUI::WheelPiece& prize);

    // Whether the wheel is due to be offered by itself now (logs the reasons).
    static bool OfferDueNow();

protected:
    void Awake() override;
    void Start() override;

private:
    void PrizeWon(const PelmorGames::PickerWheelUI::WheelPiece& piece);
    // One spin of the day used, the prize credited and the record saved.
    static void CreditAndSave(const PelmorGames::PickerWheelUI::WheelPiece& piece);
    void ShowPrize(const PelmorGames::PickerWheelUI::WheelPiece& piece);

    GameData* _gd = nullptr;  // the shared record, alive for the whole process
};
