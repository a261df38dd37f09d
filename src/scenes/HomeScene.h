#pragma once
// "HomeScene": the hub. Under Canvas/SafeArea:
//   TopBar/Coins (the wallet), TopBar/GearButton,
//   Logo, Title, Tagline,
//   Modes: ArcadeButton, ClassicButton, MatchButton, CategoriesButton, one
//     card each with Icon, Caption, Detail (a label), and, where the mode can
//     be locked, Lock (the overlay) and NewBadge;
//   Extras: a centred row under the modes for further entries (calendar,
//     wheel): AddHomeExtraButton puts a round button with a caption there.
// The routers, the back key (ask before quitting), the privacy notice, the
// consent notice and the reminder scheduling sit on "Managers".
#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace homescene {

inline constexpr const char* kModes = "Canvas/SafeArea/Modes";
inline constexpr const char* kExtras = "Canvas/SafeArea/Extras";

// A round button with an icon glyph (Font Awesome) and a caption under it,
// added to the Extras row; the returned button is the entry to wire. A
// feature adds its entry with one line at the end of BuildExtras
// (HomeScene.cpp), e.g. the calendar:
//   AddHomeExtraButton(extras, "CalendarButton", "\uF073", caption).onClick.Subscribe(...);
engine::Button& AddHomeExtraButton(engine::GameObject& extras, const std::string& name, const std::string& glyph,
                                   const std::string& caption);

}  // namespace homescene
