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
#include "engine/ui/Image.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupEvents.h"

engine::Ref<PopupManager> PopupManager::_instance;
bool PopupManager::created = false;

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

PopupManager::~PopupManager() { Forget(); }

void PopupManager::OnDestroy() { Forget(); }

void PopupManager::Forget() {
    if (_instance.Raw() != this) return;
    _instance.Reset();
    created = false;
}

PopupManager& PopupManager::Instance() {
    if (PopupManager* existing = _instance.Get()) return *existing;
    created = true;
    engine::GameObject& owner = engine::SceneManager::Instance().PersistentScene().CreateObject("PopupManager");
    owner.transform().SetPosition({0, 0, 0});
    PopupManager& manager = owner.AddComponent<PopupManager>();
    _instance = &manager;
    return manager;
}

void PopupManager::OnEnable() {
    subscriptions_.Add(PopupEvents::OnClosePopupEvent, [this](Popup& popup, bool destroy) { OnClosePopup(popup, destroy); });
    subscriptions_.Add(engine::SceneManager::Instance().activeSceneChanged,
                       [this](const std::string&, const std::string&) { Clear(); });
}

void PopupManager::OnDisable() { subscriptions_.Clear(); }

// --- the panel ---

bool PopupManager::PreparePanel(bool destroyPopupOnCloseByPanel) {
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
        button.onClick.Subscribe([destroyPopupOnCloseByPanel] {
            PopupManager::Instance().CloseCurrentActivePopup(destroyPopupOnCloseByPanel);
        });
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

void PopupManager::SetPanelClosesPopup(bool popupPanelClosePopup) {
    if (engine::Image* panel = backgroundPanel_.Get())
        if (auto* button = panel->gameObject().GetComponent<engine::Button>()) button->SetInteractable(popupPanelClosePopup);
}

void PopupManager::HidePanelIfEmpty() {
    if (IsPopupActive()) return;
    if (engine::Image* panel = backgroundPanel_.Get()) panel->gameObject().SetActive(false);
}

// --- opening ---

Popup* PopupManager::OpenPopupAnimation(std::string_view name, Animation animation, float animationDuration,
                                        bool popupPanelClosePopup, bool destroyPopupOnCloseByPanel) {
    return OpenPopup(name, popupPanelClosePopup, destroyPopupOnCloseByPanel, true, animation, animationDuration);
}

Popup* PopupManager::OpenPopup(std::string_view name, bool popupPanelClosePopup, bool destroyPopupOnCloseByPanel) {
    return OpenPopup(name, popupPanelClosePopup, destroyPopupOnCloseByPanel, true, Animation::None,
                     kDefaultAnimationDuration);
}

Popup* PopupManager::OpenPopup(std::string_view name, bool popupPanelClosePopup, bool destroyPopupOnCloseByPanel,
                               bool soundEffect, Animation animation, float animationDuration) {
    if (!PreparePanel(destroyPopupOnCloseByPanel)) return nullptr;
    engine::GameObject& panel = backgroundPanel_->gameObject();
    panel.SetActive(true);

    // Built in place as the panel's last child (the newest popup draws on top),
    // so the template's own offsets, scale and positions stand as it made them.
    const std::string templateName = std::string(POPUP_FOLDER) + "/" + std::string(name);
    engine::GameObject* instance = engine::Prefabs::Instantiate(templateName, panel);
    if (!instance) {
        HidePanelIfEmpty();
        return nullptr;
    }
    instance->SetName(std::string(name));
    auto* popup = instance->GetComponent<Popup>();
    if (!popup) {
        engine::Log::Error("PrefabManager: The prefab " + std::string(name) + " loaded must have the Popup component");
        // Nothing may be left dimming the screen with no popup to close.
        engine::Destroy(instance);
        HidePanelIfEmpty();
        return nullptr;
    }
    activePopups_.emplace_back(popup);
    if (soundEffect) PlaySound(SoundManager::Effect::OpenPopup);
    instance->SetActive(true);
    SetPanelClosesPopup(popupPanelClosePopup);
    if (animation != Animation::None) popup->tween = PopupAnimations::ExecuteAnimation(*popup, animation, animationDuration);
    return popup;
}

Popup* PopupManager::OpenPopup(Popup& popup, bool popupPanelClosePopup, bool destroyPopupOnCloseByPanel) {
    if (!PreparePanel(destroyPopupOnCloseByPanel)) return nullptr;
    engine::GameObject& panel = backgroundPanel_->gameObject();
    panel.SetActive(true);
    // A popup of an older panel moves over to this one; either way it goes on top.
    if (popup.gameObject().Parent() != &panel) popup.gameObject().SetParent(&panel);
    popup.gameObject().SetAsLastSibling();
    std::erase_if(activePopups_, [&](const engine::Ref<Popup>& entry) { return entry.Raw() == &popup; });
    activePopups_.emplace_back(&popup);
    PlaySound(SoundManager::Effect::OpenPopup);
    popup.gameObject().SetActive(true);
    SetPanelClosesPopup(popupPanelClosePopup);
    return &popup;
}

// --- the stack ---

void PopupManager::DropDeadEntries() const {
    std::erase_if(activePopups_, [](const engine::Ref<Popup>& entry) { return !entry.Alive(); });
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
    if (Popup* popup = target.Get()) {
        if (destroy) {
            engine::Destroy(&popup->gameObject());
        } else {
            // A popup kept for later is put back where it opened, so showing it
            // again (without an animation) shows it in place, not off screen.
            popup->tween.Kill(true);
            popup->gameObject().SetActive(false);
        }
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
