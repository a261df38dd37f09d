#include "ui/popups/Popup.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "ui/popups/PopupEvents.h"

void Popup::ClosePopupEvent(bool destroy) { PopupEvents::ClosePopup(*this, destroy); }

void Popup::ReportAnswer(PopupResult answer) {
    if (answer == PopupResult::Closed || !onResult_) return;
    // A copy runs: the callback may close the popup, which lets go of its own.
    const PopupResultCallback callback = onResult_;
    callback(answer);
}

PopupResultCallback Popup::TakeResultCallback() { return std::exchange(onResult_, nullptr); }

void Popup::OnDestroy() { tween.Kill(false); }

void Popup::Describe(nlohmann::json& out) const {
    out["tag"] = tagGeneric_;
    out["animating"] = tween.IsPlaying();
}
