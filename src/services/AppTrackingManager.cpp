/*
 * Passes an authorization answer on to the event's subscribers; the permission check always says
 * no, and requesting authorization raises no event.
 */
#include "services/AppTrackingManager.h"

#include "engine/base/Log.h"

engine::Event<bool> AppTrackingManagerEventsManager::OnAuthorizationRequestCompletedEvent;

void AppTrackingManagerEventsManager::AuthorizationRequestCompleted(bool accepted) {
    OnAuthorizationRequestCompletedEvent.Raise(accepted);
}

bool AppTrackingManager::NeedPermissions() {
    engine::Log::Info("False");
    return false;
}

void AppTrackingManager::RequestAuthorizationTracking() {}
