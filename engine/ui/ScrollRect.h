#pragma once
// Drag scrolling of a content rectangle inside a viewport, vertically,
// horizontally or both (each switchable), clamped to the content's edges,
// with inertia after release.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ScrollRect : public Component, public PointerHandler {
public:
    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* t) { content_ = t; }
    // The visible area; the scroll rect's own rectangle when not set.
    RectTransform* viewport() const { return viewport_ ? viewport_.Get() : &transform(); }
    void SetViewport(RectTransform* t) { viewport_ = t; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate = 0.135f;  // velocity kept after one second
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    // Moves the content by a delta in viewport units, then clamps it.
    void ScrollBy(Vec2 delta);

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    // Any scroll rect still gliding (the loop keeps drawing).
    static bool AnyMoving();

    void Describe(nlohmann::json& out) const override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vec2 ScreenToViewport(Vec2 screen) const;
    void Clamp();
    void SetMoving(bool moving);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true, vertical_ = true, inertia_ = true;
    bool dragging_ = false;
    bool moving_ = false;
    Vec2 velocity_;
    Vec2 dragStartPointer_, dragStartContent_, lastContent_;
};

}  // namespace engine
