#pragma once
// The wheel's standard look: a rim, a disc of coloured wedges with white
// separator lines, the pieces' icons and amounts, a hub and a pointer fixed
// at the top, with the tick sound beside it.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace PelmorGames::PickerWheelUI {

class WheelOfLuck;

namespace wheellayout {

inline constexpr const char* kPointerSprite = "Wheel/Pointer";
inline constexpr const char* kTickSound = "SFX/WheelTick";

// A wedge in the colour of its place and a body with icon, amount and label.
void DefaultPiece(engine::GameObject& piece, int index, int count);
// A thin white line from the centre to the rim.
void DefaultLine(engine::GameObject& line);

// Builds the wheel (unscaled diameter `diameter`, centred in `parent`) as
// "PickerWheel" with its disc "PickerWheel/Circle", and returns its
// component, wired; the caller gives it its pieces before it starts.
WheelOfLuck& BuildWheelOfLuck(engine::GameObject& parent, float diameter = 560);

}  // namespace wheellayout
}  // namespace PelmorGames::PickerWheelUI
