#pragma once
// Base of every popup component. A popup carries a routing tag (listeners of
// PopupEvents decide by it what a confirm, undo or close means) and the
// opening tween, kept so that closing can play it backwards.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class Popup : public engine::Component {
public:
    const std::string& TagGeneric() const { return tagGeneric_; }
    void SetTagGeneric(std::string tag) { tagGeneric_ = std::move(tag); }

    engine::GameObject& PopupObject() const { return gameObject(); }

    // Asks for this popup to be closed (PopupEvents::ClosePopup); the manager does it.
    virtual void ClosePopupEvent(bool destroy);

    // The opening animation; inactive when the popup opened without one.
    engine::Tween tween;

    void Describe(nlohmann::json& out) const override;

protected:
    Popup() = default;  // abstract: every popup is a specialised component
    // A popup going away stops its animation where it is.
    void OnDestroy() override;

private:
    std::string tagGeneric_;
};
