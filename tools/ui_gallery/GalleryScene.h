#pragma once
// "Gallery": every interface widget on one screen, to check looks by eye and
// by screenshot. Not part of the game's menus.
namespace engine {

inline constexpr const char* kGallerySceneName = "Gallery";
void RegisterGalleryScene();

}  // namespace engine
