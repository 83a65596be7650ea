// The transform of a UI object: a rectangle placed by anchors in the parent's rectangle, a
// pivot, an anchored position and a size delta. The anchored position is what it keeps when
// the parent's rectangle changes.
#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"

namespace engine {

enum class Axis : uint8_t { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
    ENGINE_TYPE(RectTransform, Transform)
    RectTransform() = default;

    // Normalized positions in the parent's rectangle.
    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 anchor);
    // Normalized position of the pivot in this rectangle.
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 pivot);
    // The pivot's offset from the anchor reference point (the anchors blended by the pivot).
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 position) { drawn::Set(anchoredPosition_, position); }
    Vector3 anchoredPosition3D() const { return Vector3(anchoredPosition_, z_); }
    void setAnchoredPosition3D(const Vector3& position);
    // The size beyond the span between the anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 size);
    // Lower-left corner relative to the lower-left anchor, upper-right to the upper-right.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 offset);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local space: the pivot at the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector3 localPosition() const override;
    void setLocalPosition(const Vector3& position) override;

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    friend class SceneObject;

    Rect parentRect() const;
    Vector2 SizeIn(Vector2 parentSize) const;
    // Tells the object's components, and stretching children whose size followed, that the rectangle changed.
    void AfterRectChange(Vector2 oldSize);
    void AfterParentResized(Vector2 oldParentSize);
    // After the object moved to another parent, given its size before.
    void AfterMove(Vector2 oldSize);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    float z_ = 0;
};

}  // namespace engine
