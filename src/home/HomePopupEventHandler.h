#pragma once
// Routes the answers of the home screen's popups by their tag:
//   confirm  "HomeCatInfo": close; "PrivacyPopup": "PrivacySeen" = 1, close;
//            "PopupAppTracking": close, then ask for tracking where the
//            platform needs permission, else start advertising.
//   undo     close.
// The tracking answer, whatever it is, starts advertising. Advertising starts
// once per process however often this is reached.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class Popup;

class HomePopupEventHandler final : public engine::Component {
public:
    void OnConfirmedGenericPopup(Popup& popup);
    void OnUndoGenericPopup(Popup& popup);
    void OnAppTrackingRequestCompleted(bool accepted);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions answers_;
};
