#pragma once
// How a popup opens: its animation and duration, what a tap on the dimming
// panel does, whether the open sound plays, and who hears the popup's answer.
//
//   PopupManager::Instance().OpenPopup(GamePopups::POPUP_WIN,
//                                      {.animation = Animation::PushIn, .duration = 0.8f});
//
// The callback hears, for this open only: Confirmed or Undone each time that
// button is tapped (also when the popup closes itself on that tap), then
// Closed once when the popup leaves the stack, however it was closed (its own
// close button, the panel, the back key, a router). After Closed it hears
// nothing more. A popup destroyed without a close (its scene unloaded) takes
// its callback with it uncalled. PopupEvents and the popup's tag are raised
// as ever, after the callback: routers keep working beside it.
#include "ui/popups/PopupAnimations.h"
#include "ui/popups/PopupResult.h"

inline constexpr float kDefaultPopupAnimationSeconds = 0.7f;

// Every member has an initialiser, so a designated list may leave any out.
struct PopupOpenOptions {
    Animation animation = Animation::None;
    float duration = kDefaultPopupAnimationSeconds;
    // A tap on the dimming panel closes the top popup.
    bool closeOnDimmedPanel = false;
    // Such a close destroys the popup instead of hiding it. The panel keeps the
    // value of the open that made it, for the rest of its scene.
    bool destroyOnPanelClose = false;
    bool soundEffect = true;
    PopupResultCallback onResult = {};
};
