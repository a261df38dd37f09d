#pragma once
// Base of every popup component. A popup carries a routing tag (listeners of
// PopupEvents decide by it what a confirm, undo or close means), the opening
// tween, kept so that closing can play it backwards, and the answer callback
// of the open that showed it (PopupOpenOptions::onResult).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/popups/PopupResult.h"

class Popup : public engine::Component {
public:
    const std::string& TagGeneric() const { return tagGeneric_; }
    void SetTagGeneric(std::string tag) { tagGeneric_ = std::move(tag); }

    engine::GameObject& PopupObject() const { return gameObject(); }

    // Asks for this popup to be closed (PopupEvents::ClosePopup); the manager does it.
    virtual void ClosePopupEvent(bool destroy);

    // Tells the open's callback that a button answered (Confirmed, Undone);
    // PopupEvents' raises call it, so every popup's buttons do. Closed is the
    // manager's to report, when the popup leaves the stack.
    void ReportAnswer(PopupResult answer);

    // The back key may close this popup now (a popup busy with something
    // that must not be cut short says no while it is).
    virtual bool ClosesOnBackKey() const { return true; }

    // The opening animation; inactive when the popup opened without one.
    engine::Tween tween;

    void Describe(nlohmann::json& out) const override;

protected:
    Popup() = default;  // abstract: every popup is a specialised component
    // A popup going away stops its animation where it is.
    void OnDestroy() override;

private:
    friend class PopupManager;
    // The callback leaves the popup with the Closed it is about to hear.
    PopupResultCallback TakeResultCallback();

    std::string tagGeneric_;
    PopupResultCallback onResult_;
    // Whether its open let a tap on the dimming panel close it.
    bool closeOnDimmedPanel_ = false;
};
