#pragma once
// The calendar screen's cell templates and pictures, registered with Prefabs
// and the SVG library:
//   "Calendar/Day"        a day cell: rounded face (DayViewManager, Button),
//                         "Number", "SelectedBorder" (hidden), "Stars" with
//                         "Left", "Center", "Right"
//   "Calendar/EmptyDay"   a blank cell before the 1st
namespace calendarcells {

inline constexpr const char* kDay = "Calendar/Day";
inline constexpr const char* kEmptyDay = "Calendar/EmptyDay";
// In-memory pictures: a star not earned yet, the selected day's ring.
inline constexpr const char* kStarEmptySprite = "Calendar/StarEmpty";
inline constexpr const char* kBorderSprite = "Calendar/SelectedBorder";
// Our SVG files under assets/Calendar.
inline constexpr const char* kGiftShut = "Calendar/GiftShut";
inline constexpr const char* kGiftOpen = "Calendar/GiftOpen";

void Register();

}  // namespace calendarcells
