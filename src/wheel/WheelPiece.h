#pragma once
// One prize of the wheel: what it shows (icon, label, sign and amount), what
// it grants (the label names the kind, the amount how much) and how likely it
// comes up (its chance, a relative weight). Index and the running weight are
// filled in by the wheel when it starts.
#include <cstdint>
#include <string>

#include "engine/ui/Image.h"

namespace PelmorGames::PickerWheelUI {

struct WheelPiece {
    engine::Sprite Icon;
    std::string Label;
    std::int32_t Amount = 0;
    std::string Sign;
    float IncreaseAmountAfterUsed = 100;  // configuration only; nothing reads it
    float Chance = 100;                   // 0 or more; a negative chance counts as 0
    std::int32_t Index = 0;
    double _weight = 0;                   // sum of the chances up to and including this piece

    // The text written on the piece: the sign, then the amount.
    std::string AmountText() const { return Sign + std::to_string(Amount); }
};

}  // namespace PelmorGames::PickerWheelUI
