#pragma once
// Routes the answers of the game scenes' popups by their tag:
//   confirm  "PopupBackHome", "InfoIddenWords": close (the player stays);
//            "InfoIddenWordsFirstTime": close, open "PopupHiddenWords";
//            "CategoryCompleted": close, fade to the category list;
//            "PopupInfoAds": close, banner back, an interstitial;
//            "PopupRating": close, UserDidClickRatingButton.
//   undo     "PopupRating", "PopupPushN": close;
//            "PopupBackHome": fade (1 s, white) to `leaveDestination`.
//   close    the popup that asked, with its destroy flag.
// An undo of any other question is not a request to leave the level (a "no"
// to buying a hint must not end the level): it is left to the popup's own
// close and the back router.
// Every close is of the popup that answered, and only while it is still open,
// since the back router answers the same taps.
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

class Popup;

class PopupEventHandler final : public engine::Component {
public:
    static constexpr float kLeaveSeconds = 1.0f;
    static constexpr float kCategoryListSeconds = 1.0f;
    static constexpr float kHiddenWordsPopupSeconds = 0.7f;

    // Where leaving the level goes: the scene's play mode's answer, handed by the template.
    std::string leaveDestination = "HomeScene";

    void OnConfirmedGenericPopup(Popup& popup);
    void OnUndoGenericPopup(Popup& popup);
    void OnClosePopupEvent(Popup& popup, bool destroy);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions answers_;
};
