/*
 * Moves a content rectangle with a dragging pointer and lets it glide on after release. A drag
 * measures the pointer in viewport space from where it began, places the content, clamps it and
 * tracks a smoothed velocity. Release either hands that velocity to LateUpdate, which decays it
 * frame by frame, or drops it. Both paths go through Clamp, which also stops motion on an axis
 * that has hit an edge.
 */
#include "engine/ui/ScrollRect.h"

#include <atomic>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {
std::atomic<int>& MovingCount() {
    static std::atomic<int> count{0};
    return count;
}
}  // namespace

bool ScrollRect::AnyMoving() { return MovingCount().load() > 0; }

// The early return counts a scroll rect once at most, so repeated calls cannot unbalance the
// shared count.
void ScrollRect::SetMoving(bool moving) {
    if (moving == moving_) return;
    moving_ = moving;
    MovingCount() += moving ? 1 : -1;
}

Vec2 ScrollRect::ScreenToViewport(Vec2 screen) const {
    const Affine2D m = ScreenFromWorld() * viewport()->WorldMatrix();
    return m.Inverse().Apply(screen);
}

void ScrollRect::ScrollBy(Vec2 delta) {
    RectTransform* c = content_.Get();
    if (!c) return;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
    Clamp();
}

void ScrollRect::Clamp() {
    RectTransform* c = content_.Get();
    if (!c) return;
    // Content corners in viewport space.
    Vec2 corners[4];
    c->GetWorldCorners(corners);
    const Affine2D toView = viewport()->WorldMatrix().Inverse();
    Vec2 lo = toView.Apply(corners[0]), hi = lo;
    for (const Vec2& w : corners) {
        const Vec2 p = toView.Apply(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Rect view = viewport()->rect();
    // With a view from 0 to 100, content from -130 to 70 is too wide to be small and ends short of
    // the far edge, so it shifts by 30.
    Vec2 shift{0, 0};
    if (hi.x - lo.x <= view.width) shift.x = view.x - lo.x;  // small content sits at the left
    else if (lo.x > view.x) shift.x = view.x - lo.x;
    else if (hi.x < view.x + view.width) shift.x = view.x + view.width - hi.x;
    if (hi.y - lo.y <= view.height) shift.y = view.y + view.height - hi.y;  // and at the top
    else if (hi.y < view.y + view.height) shift.y = view.y + view.height - hi.y;
    else if (lo.y > view.y) shift.y = view.y - lo.y;
    if (shift.x == 0 && shift.y == 0) return;
    // Viewport units to the content's parent units (usually the same).
    const Affine2D toParent = c->parentTransform() ? c->parentTransform()->WorldMatrix().Inverse() * viewport()->WorldMatrix() : Affine2D{};
    const Vec2 d = toParent.ApplyVector(shift);
    c->SetAnchoredPosition(c->anchoredPosition() + d);
    // The tolerance keeps rounding-sized corrections from ending a glide.
    if (std::abs(shift.x) > 0.01f) velocity_.x = 0;
    if (std::abs(shift.y) > 0.01f) velocity_.y = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (!content_) return;
    dragging_ = true;
    velocity_ = {};
    SetMoving(false);
    dragStartPointer_ = ScreenToViewport(e.position);
    dragStartContent_ = lastContent_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* c = content_.Get();
    if (!dragging_ || !c) return;
    Vec2 delta = ScreenToViewport(e.position) - dragStartPointer_;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    // Placed from the drag's start, not step by step: a pointer 50 units past an edge must come
    // back 50 before the content moves again.
    c->SetAnchoredPosition(dragStartContent_ + delta);
    Clamp();
    const float dt = Time::unscaledDeltaTime();
    // Smooths jitter: with a dt of 0.02 the newest frame's speed weighs a fifth. A zero dt would
    // divide by zero.
    if (dt > 0) velocity_ = Lerp(velocity_, (c->anchoredPosition() - lastContent_) / dt, std::min(1.0f, dt * 10));
    lastContent_ = c->anchoredPosition();
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (inertia_ && velocity_.Length() > 1) SetMoving(true);
    else velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (dragging_ || !moving_) return;
    const float dt = Time::unscaledDeltaTime();
    // The power makes the decay independent of frame rate: two steps of half a second leave the
    // same 0.135 as one full second.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    ScrollBy(velocity_ * dt);
    if (velocity_.Length() < 1) {
        velocity_ = {};
        SetMoving(false);
    }
}

// Leaves the shared count too; a rect disabled in mid-glide would otherwise keep AnyMoving true.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    SetMoving(false);
}

void ScrollRect::Describe(nlohmann::json& out) const {
    out["horizontal"] = horizontal_;
    out["vertical"] = vertical_;
}

}  // namespace engine
