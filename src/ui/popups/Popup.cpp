#include "ui/popups/Popup.h"

#include <nlohmann/json.hpp>

#include "ui/popups/PopupEvents.h"

void Popup::ClosePopupEvent(bool destroy) { PopupEvents::ClosePopup(*this, destroy); }

void Popup::OnDestroy() { tween.Kill(false); }

void Popup::Describe(nlohmann::json& out) const {
    out["tag"] = tagGeneric_;
    out["animating"] = tween.IsPlaying();
}
