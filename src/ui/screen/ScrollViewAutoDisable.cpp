/*
 * Compares the content's size with that of the scroll view above it and turns scrolling off along
 * the configured axis when the content is smaller. Awake finds both, LateUpdate watches for a size
 * change, and CheckScrollable forces the layout, measures and decides.
 */
#include "ui/screen/ScrollViewAutoDisable.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

void ScrollViewAutoDisable::Awake() {
    _viewPortContent = &transform();
    _scrollView = gameObject().GetComponentInParent<engine::ScrollRect>();
    if (!_scrollView) engine::Log::Warning("ScrollViewAutoDisable on " + gameObject().Path() + ": no scroll view above it");
}

void ScrollViewAutoDisable::LateUpdate() {
    const engine::Vec2 size = transform().rect().Size();
    // lastSize_ starts empty, and an empty optional equals no size, so the first LateUpdate gets
    // past this test.
    if (size == lastSize_) return;
    lastSize_ = size;
    CheckScrollable();
}

void ScrollViewAutoDisable::CheckScrollable() {
    engine::RectTransform* content = _viewPortContent.Get();
    engine::ScrollRect* view = _scrollView.Get();
    if (!content || !view) return;
    // Sizes as the next frame will draw them (fitters and groups applied).
    engine::ui::UpdateLayout();
    const engine::Vec2 own = content->rect().Size();
    const engine::Vec2 viewSize = view->transform().rect().Size();
    lastSize_ = own;  // the forced layout may have resized it: that size is checked now
    // A zero height on either side decides nothing. Content 300 high in a view of 500 stops
    // scrolling; equal heights leave it on.
    if (own.y != 0 && viewSize.y != 0 && own.y < viewSize.y && scrollDirection == ScrollDirection::Vertical) {
        view->SetVertical(false);
        return;
    }
    if (own.x != 0 && viewSize.x != 0 && own.x < viewSize.x && scrollDirection == ScrollDirection::Horizontal)
        view->SetHorizontal(false);
}
