/*
 * Works out a rectangle's size and place from its anchors, pivot and offsets, relative to its
 * parent. Nothing derived is stored: rect, matrices and world values walk up the parent chain on
 * each call, so a change to a parent shows at once in its descendants. The anchor reference turns
 * anchoredPosition_ into a local position, and the local matrices multiply up to world space.
 * SetLocalPosition and SetPosition run the same steps backwards to find anchoredPosition_.
 */
#include "engine/core/RectTransform.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

// The product applies o first and then this, so a parent goes on the left.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return {};  // a collapsed transform has no inverse: identity is the safe answer
    const float inv = 1.0f / det;
    Affine2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::TRS(Vec2 t, float degrees, Vec2 s) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
}

void RectTransform::Pin(Vec2 anchor, Vec2 offset, Vec2 size) {
    // Equal anchors take no size from the parent, so size is the full size; anchor {1, 1} with
    // offset {-10, -10} puts the max corner 10 units inside the parent's.
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    anchoredPosition_ = offset;
    sizeDelta_ = size;
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_.Scale(pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_.Scale(Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 delta = v - offsetMin();
    sizeDelta_ = sizeDelta_ - delta;
    // Keeps offsetMax fixed: with sizeDelta_ 100, position 0 and pivot 0.5, moving the min from
    // -50 to -40 gives size 90 and position 5, so the max stays at 50.
    anchoredPosition_ = anchoredPosition_ + delta.Scale(Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 delta = v - offsetMax();
    sizeDelta_ = sizeDelta_ + delta;
    anchoredPosition_ = anchoredPosition_ + delta.Scale(pivot_);
}

GameObject* RectTransform::parentObject() const { return gameObject().Parent(); }
RectTransform* RectTransform::parentTransform() const {
    GameObject* p = parentObject();
    return p ? &p->transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = parentTransform()) return p->rect();
    return rootRect_;
}

Rect RectTransform::rect() const {
    Vec2 size = sizeDelta_;
    if (const RectTransform* p = parentTransform()) {
        // A parent 400 wide with anchors 0.25 to 0.75 and a delta of 20 gives 200 + 20 = 220.
        size = p->rect().Size().Scale(anchorMax_ - anchorMin_) + sizeDelta_;
    } else if (hasRootRect_) {
        size = rootRect_.Size().Scale(anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    if (!parentTransform() && !hasRootRect_) return {0, 0};
    const Rect parent = ParentRect();
    // Where the pivot would sit if the size delta were zero.
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_).Scale(pivot_);
    // Min is measured from the parent's pivot: for width 400 with pivot 0.5 and an own anchor of
    // 0.25, x is -200 + 100 = -100.
    return parent.Min() + parent.Size().Scale(anchor);
}

Vec3 RectTransform::localPosition() const {
    const Vec2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, localZ_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    anchoredPosition_ = p.XY() - AnchorReference();
    localZ_ = p.z;
}

Affine2D RectTransform::LocalMatrix() const {
    return Affine2D::TRS(localPosition().XY(), localRotation_, {localScale_.x, localScale_.y});
}

Affine2D RectTransform::WorldMatrix() const {
    Affine2D m = LocalMatrix();
    for (const RectTransform* p = parentTransform(); p; p = p->parentTransform()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 RectTransform::position() const {
    const Affine2D m = WorldMatrix();
    // z is the object's own; unlike x and y it does not add up over parents, and SetPosition
    // stores it the same way.
    return {m.tx, m.ty, localZ_};
}

void RectTransform::SetPosition(Vec3 world) {
    Vec2 local = world.XY();
    if (const RectTransform* p = parentTransform()) local = p->WorldMatrix().Inverse().Apply(world.XY());
    SetLocalPosition({local.x, local.y, world.z});
}

float RectTransform::rotation() const {
    float total = localRotation_;
    for (const RectTransform* p = parentTransform(); p; p = p->parentTransform()) total += p->localRotation_;
    return total;
}

Vec2 RectTransform::lossyScale() const {
    Vec2 s{localScale_.x, localScale_.y};
    // Multiplies per axis and ignores rotation: a child turned by 90 degrees under scale {2, 1}
    // still reports 2 on x.
    for (const RectTransform* p = parentTransform(); p; p = p->parentTransform())
        s = s.Scale({p->localScale_.x, p->localScale_.y});
    return s;
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    const Rect r = rect();
    const Affine2D m = WorldMatrix();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

void RectTransform::Describe(nlohmann::json& out) const {
    const Rect r = rect();
    out["size"] = {r.width, r.height};
    out["anchoredPosition"] = {anchoredPosition_.x, anchoredPosition_.y};
    // Scale and rotation appear only when they differ from 1 and 0; a z scale alone also brings
    // the scale entry.
    if (localScale_ != Vec3::One()) out["scale"] = {localScale_.x, localScale_.y};
    if (localRotation_ != 0) out["rotation"] = localRotation_;
}

}  // namespace engine
