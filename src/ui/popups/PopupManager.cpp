#include "ui/popups/PopupManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupEvents.h"

namespace {

void PlaySound(SoundManager::Effect effect) { SoundManager::Instance().PlaySFX(effect); }

void StretchOver(engine::RectTransform& t) {
    t.SetAnchors({0, 0}, {1, 1});
    t.SetOffsetMin({0, 0});
    t.SetOffsetMax({0, 0});
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({0, 0, 0});
    t.SetAnchoredPosition({0, 0});
}

}  // namespace

void PopupManager::OnEnable() {
    subscriptions_.Add(PopupEvents::OnClosePopupEvent, [this](Popup& popup, bool destroy) { OnClosePopup(popup, destroy); });
    subscriptions_.Add(engine::SceneManager::Instance().activeSceneChanged,
                       [this](const std::string&, const std::string&) { Clear(); });
}

void PopupManager::OnDisable() { subscriptions_.Clear(); }

// --- the panel ---

bool PopupManager::PreparePanel(bool destroyOnPanelClose) {
    engine::GameObject* canvas = engine::GameObject::Find(MAIN_CANVAS_NAME);
    if (!canvas) {
        engine::Log::Error("PopupManager: Main Canvas object with the name: " + std::string(MAIN_CANVAS_NAME) +
                           " not Found, please check and set the current canvas name in PopupManager class as "
                           "MAIN_CANVAS_NAME");
        return false;
    }
    engine::GameObject* panel = canvas->FindChild(POPUP_PANEL_NAME);
    if (!panel) {
        // Made inactive, as the last child of the canvas, so it draws above the scene's interface.
        panel = &canvas->AddChild(std::string(POPUP_PANEL_NAME), false);
        panel->AddComponent<engine::Image>().SetColor({0, 0, 0, kPanelAlpha});
        auto& button = panel->AddComponent<engine::Button>();
        button.SetTransition(engine::SelectableTransition::None);
        button.onClick.Subscribe(
            [destroyOnPanelClose] { PopupManager::Instance().CloseCurrentActivePopup(destroyOnPanelClose); });
        StretchOver(panel->transform());
    }
    auto* image = panel->GetComponent<engine::Image>();
    if (!image) {
        // A hand-made panel without a picture still has to dim and catch touches.
        engine::Log::Warning("PopupManager: " + panel->Path() + " has no image; adding the dimming colour");
        image = &panel->AddComponent<engine::Image>();
        image->SetColor({0, 0, 0, kPanelAlpha});
    }
    backgroundPanel_ = image;
    panel->SetActive(false);
    return true;
}

void PopupManager::SetPanelClosesPopup(bool closeOnDimmedPanel) {
    if (engine::Image* panel = backgroundPanel_.Get())
        if (auto* button = panel->gameObject().GetComponent<engine::Button>()) button->SetInteractable(closeOnDimmedPanel);
}

void PopupManager::HidePanelIfEmpty() {
    if (IsPopupActive()) return;
    if (engine::Image* panel = backgroundPanel_.Get()) panel->gameObject().SetActive(false);
}

// --- opening ---

Popup* PopupManager::OpenPopup(PopupName name, PopupOpenOptions options) {
    if (!PreparePanel(options.destroyOnPanelClose)) return nullptr;
    engine::GameObject& panel = backgroundPanel_->gameObject();
    panel.SetActive(true);

    // Built in place as the panel's last child (the newest popup draws on top),
    // so the template's own offsets, scale and positions stand as it made them.
    const std::string templateName = std::string(POPUP_FOLDER) + "/" + std::string(name.value());
    engine::GameObject* instance = engine::Prefabs::Instantiate(templateName, panel);
    if (!instance) {
        HidePanelIfEmpty();
        return nullptr;
    }
    instance->SetName(std::string(name.value()));
    auto* popup = instance->GetComponent<Popup>();
    if (!popup) {
        engine::Log::Error("PrefabManager: The prefab " + std::string(name.value()) +
                           " loaded must have the Popup component");
        // Nothing may be left dimming the screen with no popup to close.
        engine::Destroy(instance);
        HidePanelIfEmpty();
        return nullptr;
    }
    return &Show(*popup, std::move(options));
}

Popup* PopupManager::OpenPopup(Popup& popup, PopupOpenOptions options) {
    if (!PreparePanel(options.destroyOnPanelClose)) return nullptr;
    engine::GameObject& panel = backgroundPanel_->gameObject();
    panel.SetActive(true);
    // A popup of an older panel moves over to this one; either way it goes on top.
    if (popup.gameObject().Parent() != &panel) popup.gameObject().SetParent(&panel);
    popup.gameObject().SetAsLastSibling();
    // An animated showing starts from where the popup stands, not from the
    // middle of an earlier opening.
    if (options.animation != Animation::None) popup.tween.Kill(true);
    return &Show(popup, std::move(options));
}

Popup& PopupManager::Show(Popup& popup, PopupOpenOptions options) {
    popup.onResult_ = std::move(options.onResult);
    popup.closeOnDimmedPanel_ = options.closeOnDimmedPanel;
    std::erase_if(activePopups_, [&](const engine::Ref<Popup>& entry) { return entry.Raw() == &popup; });
    activePopups_.emplace_back(&popup);
    ApplyTopOfStack();
    if (options.soundEffect) PlaySound(SoundManager::Effect::OpenPopup);
    popup.gameObject().SetActive(true);
    if (options.animation != Animation::None)
        popup.tween = PopupAnimations::ExecuteAnimation(popup, options.animation, options.duration);
    return popup;
}

// --- the stack ---

void PopupManager::DropDeadEntries() const {
    std::erase_if(activePopups_, [](const engine::Ref<Popup>& entry) { return !entry.Alive(); });
}

void PopupManager::ApplyTopOfStack() {
    // A popup below the top lets touches through to the dimming panel, so a
    // prize shown over the wheel cannot start another spin underneath it.
    DropDeadEntries();
    for (std::size_t i = 0; i < activePopups_.size(); ++i) {
        Popup* popup = activePopups_[i].Get();
        if (!popup) continue;
        const bool top = i + 1 == activePopups_.size();
        auto* group = popup->gameObject().GetComponent<engine::CanvasGroup>();
        if (!group) {
            if (top) continue;
            group = &popup->gameObject().AddComponent<engine::CanvasGroup>();
        }
        group->blocksRaycasts = top;
    }
    // The popup that is on top again after another closes keeps its own rule.
    if (!activePopups_.empty())
        if (const Popup* top = activePopups_.back().Get()) SetPanelClosesPopup(top->closeOnDimmedPanel_);
}

void PopupManager::Update() {
    const std::size_t before = activePopups_.size();
    DropDeadEntries();
    if (activePopups_.size() != before) ApplyTopOfStack();
}

bool PopupManager::IsPopupActive() const {
    DropDeadEntries();
    return !activePopups_.empty();
}

Popup* PopupManager::CurrentActivePopup() const {
    DropDeadEntries();
    return activePopups_.empty() ? nullptr : activePopups_.back().Get();
}

std::vector<Popup*> PopupManager::activePopups() const {
    DropDeadEntries();
    std::vector<Popup*> out;
    for (const auto& entry : activePopups_) out.push_back(entry.Get());
    return out;
}

void PopupManager::CloseCurrentActivePopup(bool destroy) {
    if (Popup* top = CurrentActivePopup()) ClosePopup(*top, destroy);
}

void PopupManager::OnClosePopup(Popup& popup, bool destroy) { ClosePopup(popup, destroy); }

bool PopupManager::IsOnStack(const Popup& popup) const {
    DropDeadEntries();
    return std::ranges::any_of(activePopups_, [&](const engine::Ref<Popup>& entry) { return entry.Get() == &popup; });
}

void PopupManager::CloseIfOpen(Popup& popup, bool destroy) {
    if (IsOnStack(popup)) ClosePopup(popup, destroy);
}

void PopupManager::ClosePopup(Popup& popup, bool destroy) {
    PlaySound(SoundManager::Effect::ClosePopup);
    engine::Ref<Popup> target(&popup);
    if (!popup.tween) {
        FinishClose(target, destroy);
        return;
    }
    // From wherever the opening got to; a second close replaces the pending finish.
    popup.tween.PlayBackwards();
    popup.tween.OnRewind([self = engine::Ref<PopupManager>(this), target, destroy] {
        if (PopupManager* manager = self.Get()) manager->FinishClose(target, destroy);
    });
}

void PopupManager::FinishClose(engine::Ref<Popup> target, bool destroy) {
    std::erase_if(activePopups_, [&](const engine::Ref<Popup>& entry) { return entry == target || !entry.Alive(); });
    ApplyTopOfStack();
    PopupResultCallback onResult;
    if (Popup* popup = target.Get()) {
        onResult = popup->TakeResultCallback();
        if (destroy) {
            engine::Destroy(&popup->gameObject());
        } else {
            // A popup kept for later is put back where it opened, so showing it
            // again (without an animation) shows it in place, not off screen.
            popup->tween.Kill(true);
            popup->gameObject().SetActive(false);
        }
    }
    // Before the empty-stack check, so a popup opened from the callback keeps
    // the panel up and the stack from reporting empty in between.
    if (onResult) {
        const engine::Ref<PopupManager> self(this);
        onResult(PopupResult::Closed);
        if (!self) return;
    }
    if (activePopups_.empty()) {
        if (engine::Image* panel = backgroundPanel_.Get()) panel->gameObject().SetActive(false);
        PopupEvents::AllPopupsRemovedFromStack();
    }
}

void PopupManager::Clear() {
    activePopups_.clear();
    backgroundPanel_.Reset();
}

void PopupManager::Describe(nlohmann::json& out) const {
    nlohmann::json stack = nlohmann::json::array();
    for (const auto& entry : activePopups_)
        if (const Popup* popup = entry.Get()) stack.push_back(popup->gameObject().Name());
    out["activePopups"] = stack;
}
