#include "ui/Popup.h"

#include <nlohmann/json.hpp>

#include "ui/PopupEvents.h"

void Popup::ClosePopupEvent(bool destroy) { PopupEvents::ClosePopup(*this, destroy); }

void Popup::OnDestroy() { tween.Kill(false); }

void Popup::Describe(nlohmann::json& out) const {
    out["tag"] = tagGeneric_;
    out["animating"] = tween.IsPlaying();
}
