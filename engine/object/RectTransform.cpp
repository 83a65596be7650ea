// Rectangle layout: where anchors, pivot, anchored position and size delta put the rectangle.
#include "engine/object/RectTransform.h"

#include "engine/object/SceneObject.h"

namespace engine {

// Works out a rectangle from its parent's, keeping no result: rect() climbs the chain of
// RectTransform parents at each call. Setters that can change the size measure it first, write the
// field and pass the old size to AfterRectChange, which notifies the object and then goes down to
// the children if the size differs. Setters of position alone only move the draw count.
ENGINE_TYPE_DEFINE(RectTransform, "Engine.RectTransform")

Rect RectTransform::parentRect() const {
    // A plain parent counts as an empty rectangle at its origin.
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    return p != nullptr ? p->rect() : Rect();
}

// Anchors at 0.25 and 0.75 in a parent 200 wide span 100; a size delta of -20 makes it 80. With
// equal anchors the size is the delta alone.
Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

// The pivot is the origin: a width of 80 with pivot 0.25 runs from -20 to 60.
Rect RectTransform::rect() const {
    const Vector2 size = SizeIn(parentRect().size());
    return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector3 RectTransform::localPosition() const {
    const Rect p = parentRect();
    const Vector2 reference =
        p.min() + Vector2::Scale(anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_), p.size());
    return Vector3(reference + anchoredPosition_, z_);
}

// The inverse of localPosition: anchors and size stay, and the anchored position takes up the
// difference from the reference point.
void RectTransform::setLocalPosition(const Vector3& position) {
    const Rect p = parentRect();
    const Vector2 reference =
        p.min() + Vector2::Scale(anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_), p.size());
    drawn::Set(anchoredPosition_, position.xy() - reference);
    drawn::Set(z_, position.z);
}

void RectTransform::setAnchoredPosition3D(const Vector3& position) {
    drawn::Set(anchoredPosition_, position.xy());
    drawn::Set(z_, position.z);
}

void RectTransform::setAnchorMin(Vector2 anchor) {
    if (anchor == anchorMin_) return;
    const Vector2 old = rect().size();
    anchorMin_ = anchor;
    AfterRectChange(old);
}

void RectTransform::setAnchorMax(Vector2 anchor) {
    if (anchor == anchorMax_) return;
    const Vector2 old = rect().size();
    anchorMax_ = anchor;
    AfterRectChange(old);
}

void RectTransform::setPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    const Vector2 old = rect().size();
    pivot_ = pivot;
    AfterRectChange(old);
}

void RectTransform::setSizeDelta(Vector2 size) {
    if (size == sizeDelta_) return;
    const Vector2 old = rect().size();
    sizeDelta_ = size;
    AfterRectChange(old);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the min corner and holds the max corner. With size delta 100, pivot 0.5 and position 0,
// the offsets are -50 and 50; setting -30 is a change of 20, giving size delta 80 and position 10,
// so offsetMax is still 50.
void RectTransform::setOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    if (change == Vector2()) return;
    const Vector2 old = rect().size();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
    AfterRectChange(old);
}

// The mirror case: the size grows by the change and the position by the pivot's share, which holds
// offsetMin.
void RectTransform::setOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    if (change == Vector2()) return;
    const Vector2 old = rect().size();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    AfterRectChange(old);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // Solves SizeIn for the delta: 150 wanted over an anchor span of 100 gives 50.
    delta[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    setSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Matrix4x4 m = localToWorldMatrix();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::AfterRectChange(Vector2 oldSize) {
    drawn::NoteChange();
    SceneObject* o = sceneObject();
    if (o == nullptr) return;
    // RectChanged hooks may destroy this object; keep holds the memory for the checks that follow.
    const auto keep = shared_from_this();
    o->CallRectChanged();
    // A pivot change leaves the size as it was, so it stops here without visiting the children.
    if (sceneObject() == nullptr || rect().size() == oldSize) return;
    // A copy, because hooks run in the loop may add or remove children.
    const auto children = sceneObject()->children_;
    for (const auto& child : children) {
        if (RectTransform* r = child->rectTransform()) r->AfterParentResized(oldSize);
    }
}

// This object's own fields have not changed, so its old size can be rebuilt from the parent's old
// one. With equal anchors the two match and the walk ends here.
void RectTransform::AfterParentResized(Vector2 oldParentSize) {
    const Vector2 old = SizeIn(oldParentSize);
    if (old != rect().size()) AfterRectChange(old);
}

void RectTransform::AfterMove(Vector2 oldSize) {
    if (rect().size() != oldSize) AfterRectChange(oldSize);
}

// Copies the fields directly, so no RectChanged hook runs on the half-filled copy.
void RectTransform::CloneInto(Component& copy, const CloneMap& map) const {
    Transform::CloneInto(copy, map);
    auto& r = static_cast<RectTransform&>(copy);
    r.anchorMin_ = anchorMin_;
    r.anchorMax_ = anchorMax_;
    r.pivot_ = pivot_;
    r.anchoredPosition_ = anchoredPosition_;
    r.sizeDelta_ = sizeDelta_;
    r.z_ = z_;
}

}  // namespace engine
