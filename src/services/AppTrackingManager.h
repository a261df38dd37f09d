#pragma once
// Permission to use advertising identifiers, where a platform asks for it.
// The desktop needs none: NeedPermissions() is false, the consent popup is
// not shown, and the request does nothing.
#include <functional>

#include "engine/core/Singleton.h"
#include "engine/events/Event.h"

class AppTrackingManagerEventsManager {
public:
    AppTrackingManagerEventsManager() = delete;

    using OnAuthorizationRequestCompleted = std::function<void(bool accepted)>;
    static engine::Event<bool> OnAuthorizationRequestCompletedEvent;
    static void AuthorizationRequestCompleted(bool accepted);
};

class AppTrackingManager final : public engine::Singleton<AppTrackingManager> {
public:
    static constexpr const char* kObjectName = "AppTrackingManager";

    bool statusChanged = false;
    bool authorised = false;

    static bool NeedPermissions();
    // Where permission is needed it is asked and the answer raised through
    // AppTrackingManagerEventsManager; here there is nothing to ask.
    void RequestAuthorizationTracking();
};
