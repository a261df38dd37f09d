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

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/events/Event.h"
#include "ui/popups/PopupAnimations.h"
#include "ui/popups/PopupName.h"
#include "ui/popups/PopupOpenOptions.h"

namespace engine {
class Image;
}
class Popup;

class PopupManager final : public engine::Singleton<PopupManager> {
public:
    static constexpr const char* kObjectName = "PopupManager";
    static constexpr std::string_view POPUP_FOLDER = "Popup";
    static constexpr std::string_view MAIN_CANVAS_NAME = "Canvas";
    static constexpr std::string_view POPUP_PANEL_NAME = "PopupPanel";
    // Black at two thirds.
    static constexpr float kPanelAlpha = 0.6666667f;
    static constexpr float kDefaultAnimationDuration = kDefaultPopupAnimationSeconds;

    // --- opening: the opened popup, or null (logged) on failure ---
    // Makes the template "Popup/<name>" and shows it on top of the stack.
    Popup* OpenPopup(PopupName name, PopupOpenOptions options = {});
    // Shows a popup object that exists already (one closed without being
    // destroyed) on top of the stack, where it stands. Showing one that is
    // open moves it to the top; its earlier open's callback hears no more.
    Popup* OpenPopup(Popup& popup, PopupOpenOptions options = {});

    // --- the stack ---
    bool IsPopupActive() const;
    // The top of the stack; null when it is empty.
    Popup* CurrentActivePopup() const;
    // Closes the top popup; nothing when the stack is empty.
    void CloseCurrentActivePopup(bool destroy);
    // True while the popup is on the stack (also while it rewinds to close).
    bool IsOnStack(const Popup& popup) const;
    // Closes this popup if it is still on the stack. Two routers may answer
    // one tap; the second must not close the popup underneath.
    void CloseIfOpen(Popup& popup, bool destroy);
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
    // Catches a popup destroyed without being closed.
    void Update() override;

private:
    // Finds or makes the panel under the canvas, left inactive. False (logged) without a canvas.
    bool PreparePanel(bool destroyOnPanelClose);
    // Puts a popup on top of the shown panel and shows it with the open's options.
    Popup& Show(Popup& popup, PopupOpenOptions options);
    void SetPanelClosesPopup(bool closeOnDimmedPanel);
    void FinishClose(engine::Ref<Popup> popup, bool destroy);
    void HidePanelIfEmpty();
    void DropDeadEntries() const;
    // Only the top popup takes touches (the ones below keep their look), and
    // the panel closes it on a tap only if its own open allowed that.
    void ApplyTopOfStack();

    mutable std::vector<engine::Ref<Popup>> activePopups_;
    engine::Ref<engine::Image> backgroundPanel_;
    engine::Subscriptions subscriptions_;
};
