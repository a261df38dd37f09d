#pragma once
// The level-play effect templates, registered with Prefabs:
//   "Play/FlyingStar"        a golden star with a soft outline that flies to
//                            the star counter (carries PopAnMoveToPositionAnimation)
//   "Play/StarParticleBurst" a burst of small golden stars and sparks for the
//                            star counter (a ParticleBurst, nothing playing)
//   "Play/CompletionFace"    a happy colour emoji face filling its parent cell,
//                            a different one at random each time
//   "Play/HelpFace"          the hint's face, flying from the light bulb to a
//                            letter (carries MoveToPositionAnimation)
//   "Play/HiddenWordFace"    a found hidden word's face, flying to its icon
//                            (carries PopAnMoveToPositionAnimation)
// Safe to call again (the templates are replaced by the same ones).
void RegisterPlayFxTemplates();

// One per template file.
void RegisterFlyingStarTemplate();
void RegisterStarParticleBurstTemplate();
void RegisterCompletionFaceTemplate();
void RegisterHelpFacesTemplates();

namespace PlayFx {
inline constexpr const char* kFlyingStar = "Play/FlyingStar";
inline constexpr const char* kStarParticleBurst = "Play/StarParticleBurst";
inline constexpr const char* kCompletionFace = "Play/CompletionFace";
inline constexpr const char* kHelpFace = "Play/HelpFace";
inline constexpr const char* kHiddenWordFace = "Play/HiddenWordFace";
// The star picture, an in-memory SVG sprite.
inline constexpr const char* kStarSprite = "Play/Star";
}  // namespace PlayFx
