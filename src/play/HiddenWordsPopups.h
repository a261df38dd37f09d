#pragma once
// The hidden words' popups and the flag that tells whether the player has
// ever found one ("HiddenWordDiscovered" in the preferences).
//   the reward:          "PopupHiddenWords", right to left in 0.7 s
//   the explanation:     "PopupGenericSingleButton" as "InfoIddenWords", with its close button
//   the first discovery: "PopupGenericSingleButton" as "InfoIddenWordsFirstTime", no close
//                        button, the scene's picture; confirming it opens the reward
#include <memory>

namespace engine {
class Texture2D;
}
class Popup;

namespace hiddenwords {

inline constexpr const char* kDiscoveredKey = "HiddenWordDiscovered";
inline constexpr float kPopupSeconds = 0.7f;

bool EverDiscovered();
void SetDiscovered();

// "PopupHiddenWords" is on the popup stack.
bool RewardPopupOpen();
Popup* OpenRewardPopup();
Popup* OpenExplanation();
Popup* OpenFirstDiscovery(std::shared_ptr<const engine::Texture2D> picture);

}  // namespace hiddenwords
