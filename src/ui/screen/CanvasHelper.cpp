/*
 * Fits each canvas's safe-area child to the screen and passes screen changes on to the interface.
 * Awake lists the helper, resolves its references and anchors the child; after that, one active
 * helper's Update compares the display with the shared last-seen values and calls a handler for
 * each difference. A handler stores the new value before it acts, so the same change is not found
 * again in the next frame. The list holds raw pointers, so the destructor has to take the helper
 * out.
 */
#include "ui/screen/CanvasHelper.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/screen/ResolutionHelper.h"

namespace {
constexpr const char* kSafeAreaChild = "SafeArea";

engine::Vec2 ScreenSize() {
    return {static_cast<float>(engine::Display::width()), static_cast<float>(engine::Display::height())};
}
}  // namespace

engine::Event<> CanvasHelper::OnResolutionOrOrientationChanged;
std::vector<CanvasHelper*> CanvasHelper::helpers;
bool CanvasHelper::screenChangeVarsInitialized = false;
engine::ScreenOrientation CanvasHelper::lastOrientation = engine::ScreenOrientation::Portrait;
engine::Vec2 CanvasHelper::lastResolution;
engine::Rect CanvasHelper::lastSafeArea;

CanvasHelper::~CanvasHelper() { std::erase(helpers, this); }

void CanvasHelper::Awake() {
    if (std::ranges::find(helpers, this) == helpers.end()) helpers.push_back(this);
    engine::Canvas* own = GetComponent<engine::Canvas>();
    // The helper needs a canvas of its own; a template without one gets it here.
    canvas = own ? own : &gameObject().AddComponent<engine::Canvas>();
    rectTransform = &transform();
    engine::GameObject* child = gameObject().FindChild(kSafeAreaChild);
    safeAreaTransform = child ? &child->transform() : nullptr;
    // Only the first helper sets the baseline. If later ones recorded the screen too, they could
    // swallow a change that the watcher has yet to report.
    if (!screenChangeVarsInitialized) {
        RecordScreen();
        screenChangeVarsInitialized = true;
    }
    ApplySafeArea();
}

void CanvasHelper::RecordScreen() {
    lastOrientation = engine::Display::orientation();
    lastResolution = ScreenSize();
    lastSafeArea = engine::Display::safeArea();
}

void CanvasHelper::ApplySafeArea() {
    engine::RectTransform* area = safeAreaTransform.Get();
    const engine::Canvas* own = canvas.Get();
    if (!area || !own) return;
    area->SetAnchors(ResolutionHelper::SafeAreaAnchorMin(*own), ResolutionHelper::SafeAreaAnchorMax(*own));
    safeAreaApplied = true;
}

void CanvasHelper::Update() {
    // One watcher for all: the first helper still running (an inactive first
    // helper must not leave the screen unwatched).
    const auto watcher = std::ranges::find_if(helpers, [](const CanvasHelper* h) { return h->isActiveAndEnabled(); });
    if (watcher == helpers.end() || *watcher != this) return;
    CheckScreen();
}

void CanvasHelper::CheckScreen() {
    if (engine::Display::IsMobilePlatform() && engine::Display::orientation() != lastOrientation) OrientationChanged();
    // When safe area and size both differ, the children are re-anchored before the size handler
    // raises the event; the event for a turn goes out ahead of the re-anchoring.
    if (engine::Display::safeArea() != lastSafeArea) SafeAreaChanged();
    if (ScreenSize() != lastResolution) ResolutionChanged();
}

void CanvasHelper::OrientationChanged() {
    lastOrientation = engine::Display::orientation();
    lastResolution = ScreenSize();
    OnResolutionOrOrientationChanged.Raise();
}

void CanvasHelper::ResolutionChanged() {
    lastResolution = ScreenSize();
    OnResolutionOrOrientationChanged.Raise();
}

void CanvasHelper::SafeAreaChanged() {
    lastSafeArea = engine::Display::safeArea();
    // Inactive helpers are included, so their anchors are up to date when they are shown again.
    for (CanvasHelper* helper : helpers) helper->ApplySafeArea();
}

void CanvasHelper::Describe(nlohmann::json& out) const { out["safeAreaApplied"] = safeAreaApplied; }
