#pragma once
// In the game scenes: when to ask about reminders. The first time only in
// the scene that asks first (`asksFirstTime`, the arcade scene); once more on
// a later day anywhere, which also sets "can_show_notification". The
// player's yes (a confirm of "PopupPushN", or a granted permission where a
// platform asks one) records the yes and schedules the reminder; a "no" is
// closed by the popup router and schedules nothing.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class Popup;

class NotificationShowPopupManager final : public engine::Component {
public:
    static constexpr float kOpenSeconds = 0.7f;

    bool asksFirstTime = false;

    void CheckIfShowPopup();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConfirmed(Popup& popup);
    void OnAuthorizationCompleted(bool accepted);
    static void Ask();

    engine::Subscriptions answers_;
};
