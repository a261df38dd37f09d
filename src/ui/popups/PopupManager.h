#pragma once
// Opens popups by name over a dimming panel, keeps them on a stack and
// closes them by playing their opening animation backwards.
//
// One per process, on a persistent object "PopupManager" at the origin, made
// by the first Instance() call. Templates are "Popup/<name>" (see Prefabs);
// the panel is the child "PopupPanel" of the scene's "Canvas", found or made
// at every open, and every open popup is its child. A scene change empties
// the stack (the old scene's popups and panel go with the scene).
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "ui/popups/PopupAnimations.h"

namespace engine {
class Image;
}
class Popup;

class PopupManager final : public engine::Component {
public:
    static constexpr std::string_view POPUP_FOLDER = "Popup";
    static constexpr std::string_view MAIN_CANVAS_NAME = "Canvas";
    static constexpr std::string_view POPUP_PANEL_NAME = "PopupPanel";
    // Black at two thirds.
    static constexpr float kPanelAlpha = 0.6666667f;
    static constexpr float kDefaultAnimationDuration = 0.7f;

    ~PopupManager() override;

    static PopupManager& Instance();
    static bool IsCreated() { return created; }

    // --- opening: the opened popup, or null (logged) on failure ---
    // Full open with the open sound and the given animation.
    Popup* OpenPopupAnimation(std::string_view name, Animation animation, float animationDuration,
                              bool popupPanelClosePopup, bool destroyPopupOnCloseByPanel);
    // Full open with the open sound, no animation.
    Popup* OpenPopup(std::string_view name, bool popupPanelClosePopup, bool destroyPopupOnCloseByPanel);
    Popup* OpenPopup(std::string_view name, bool popupPanelClosePopup, bool destroyPopupOnCloseByPanel,
                     bool soundEffect, Animation animation, float animationDuration);
    // Shows a popup object that exists already (no template, no animation).
    Popup* OpenPopup(Popup& popup, bool popupPanelClosePopup, bool destroyPopupOnCloseByPanel);

    // --- the stack ---
    bool IsPopupActive() const;
    // The top of the stack; null when it is empty.
    Popup* CurrentActivePopup() const;
    // Closes the top popup; nothing when the stack is empty.
    void CloseCurrentActivePopup(bool destroy);
    // Plays the close sound, rewinds the opening tween, then removes the popup
    // and destroys or deactivates it; the last one out hides the panel.
    void ClosePopup(Popup& popup, bool destroy);
    // Handler of PopupEvents::OnClosePopupEvent.
    void OnClosePopup(Popup& popup, bool destroy);
    // Handler of the scene change: forgets the stack, touching nothing.
    void Clear();

    engine::Image* backgroundPanel() const { return backgroundPanel_.Get(); }
    // Bottom first; the last one is the top.
    std::vector<Popup*> activePopups() const;

    void Describe(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Finds or makes the panel under the canvas, left inactive. False (logged) without a canvas.
    bool PreparePanel(bool destroyPopupOnCloseByPanel);
    void SetPanelClosesPopup(bool popupPanelClosePopup);
    void FinishClose(engine::Ref<Popup> popup, bool destroy);
    void HidePanelIfEmpty();
    void DropDeadEntries() const;
    void Forget();

    mutable std::vector<engine::Ref<Popup>> activePopups_;
    engine::Ref<engine::Image> backgroundPanel_;
    engine::Subscriptions subscriptions_;

    static engine::Ref<PopupManager> _instance;
    static bool created;
};
