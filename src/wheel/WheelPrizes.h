#pragma once
// The game's wheel: eight prizes of coins, letter hints and countdown
// freezes, the common ones small. A piece's label names the kind of prize.
#include <vector>

#include "wheel/WheelPiece.h"

namespace PelmorGames::PickerWheelUI {

class WheelPrizes {
public:
    WheelPrizes() = delete;

    static constexpr const char* kCoins = "Coins";
    static constexpr const char* kFreeze = "Hintfreze";
    static constexpr const char* kHint = "Hintstandard";

    static constexpr const char* kCoinsIcon = "Wheel/Coins";
    static constexpr const char* kFreezeIcon = "Wheel/Freeze";
    static constexpr const char* kHintIcon = "Wheel/Hint";

    // The pieces, clockwise from the top; registers their icons first.
    static std::vector<WheelPiece> Pieces();
    // Our drawings of the three prizes, registered as sprites (once is enough; again is harmless).
    static void RegisterIcons();
};

}  // namespace PelmorGames::PickerWheelUI
