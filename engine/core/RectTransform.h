#pragma once
// Position, size and orientation of an object inside its parent's rectangle.
//
// Local space is the parent's rectangle with the parent's pivot at the origin,
// y pointing up. The anchors pick a point (or a stretched area) of the parent
// rectangle; the anchored position offsets the pivot from that point; the size
// delta is the size beyond the anchored area. Rotation is about the axis
// facing the viewer (degrees, counter-clockwise).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// A 2-D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
    static Affine2D TRS(Vec2 translation, float degrees, Vec2 scale);
};

class RectTransform final : public Component {
public:
    // --- the layout numbers ---
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    void SetPivot(Vec2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    // Stretches over the whole parent with zero offsets.
    void Stretch();
    // A fixed-size rectangle held at one point of its parent: anchors and pivot
    // at `anchor` (0..1 on each axis), moved by `offset`.
    void Pin(Vec2 anchor, Vec2 offset, Vec2 size);

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The object's own rectangle in its local space (pivot at the origin).
    Rect rect() const;
    // The parent's rectangle (for a root: the root rectangle, see SetRootRect).
    Rect ParentRect() const;

    // --- local transform ---
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    float localRotation() const { return localRotation_; }  // degrees
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }

    // --- world transform ---
    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    Vec3 position() const;            // world position of the pivot
    void SetPosition(Vec3 world);
    float rotation() const;           // world rotation, degrees
    Vec2 lossyScale() const;
    // The rectangle's four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec2 out[4]) const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    // Root objects lay out inside this rectangle (a canvas sets it to its own).
    void SetRootRect(Rect r) { rootRect_ = r; hasRootRect_ = true; }

    GameObject* parentObject() const;
    RectTransform* parentTransform() const;

    void Describe(nlohmann::json& out) const override;

private:
    Vec2 AnchorReference() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    float localZ_ = 0;
    Rect rootRect_{};
    bool hasRootRect_ = false;
};

}  // namespace engine
