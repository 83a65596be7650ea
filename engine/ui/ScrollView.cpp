// Scrolling: the content's bounds against the viewport's, both in the viewport's space.
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/math/MathUtil.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/RectUtility.h"

namespace engine {

// Scrolls by moving the content's anchored position while the viewport stays where it is. Pointer
// drags become deltas in the viewport's local space and pass through ScrollBy, which applies the
// axis switches and the clamp. Setting a normalized position computes its own delta and skips
// both. The two paths meet in MoveContent, which moves the content and raises onValueChanged.
// Bounds are measured afresh on each call, so nothing has to be refreshed after a layout change.
ENGINE_TYPE_DEFINE(ScrollView, "Engine.ScrollView")

RectTransform* ScrollView::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return sceneObject()->rectTransform();
}

Rect ScrollView::ContentBounds() const {
    const RectTransform* content = content_.get();
    const RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) return {};
    const auto corners = content->GetWorldCorners();
    // Starting from a real corner keeps the viewport's origin out of the box. Taking the extremes
    // of all corners gives an enclosing box even when the content is rotated against the viewport.
    Vector2 lo = view->InverseTransformPoint(corners[0]).xy();
    Vector2 hi = lo;
    for (const Vector3& c : corners) {
        const Vector2 p = view->InverseTransformPoint(c).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Vector2 ScrollView::normalizedPosition() const {
    const RectTransform* view = viewport();
    if (view == nullptr || !content_) return {};
    const Rect v = view->rect();
    const Rect c = ContentBounds();
    auto along = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        const float range = contentSize - viewSize;
        // Content that fits has no range to divide by, so the result is just one of the two ends.
        // Otherwise, with a viewport from 0 to 100 and content 300 wide starting at -50, the range
        // is 200 and the position is 50 / 200 = 0.25.
        if (range <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
        return (viewMin - contentMin) / range;
    };
    return {along(v.xMin(), v.width, c.xMin(), c.width), along(v.yMin(), v.height, c.yMin(), c.height)};
}

void ScrollView::setNormalizedPosition(Vector2 position) {
    const RectTransform* view = viewport();
    if (view == nullptr || !content_) return;
    const Rect v = view->rect();
    const Rect c = ContentBounds();
    // The inverse of normalizedPosition: 0.25 with a spare width of 200 puts the content's left
    // edge 50 left of the viewport's. Content that fits is aligned to the lower edge whatever the
    // position.
    const float targetX = v.xMin() - position.x * std::max(0.0f, c.width - v.width);
    const float targetY = v.yMin() - position.y * std::max(0.0f, c.height - v.height);
    MoveContent({targetX - c.xMin(), targetY - c.yMin()});
}

void ScrollView::setHorizontalNormalizedPosition(float value) {
    setNormalizedPosition({value, verticalNormalizedPosition()});
}

void ScrollView::setVerticalNormalizedPosition(float value) {
    setNormalizedPosition({horizontalNormalizedPosition(), value});
}

void ScrollView::MoveContent(Vector2 delta) {
    RectTransform* content = content_.get();
    if (content == nullptr) return;
    // Read before the move, so that listeners hear only of moves that change the normalized
    // position.
    const Vector2 before = normalizedPosition();
    content->setAnchoredPosition(content->anchoredPosition() + delta);
    if (before != normalizedPosition()) onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::ScrollBy(Vector2 delta) {
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    if (movement_ != ScrollMovement::Unrestricted) {
        const Rect v = viewport()->rect();
        const Rect c = ContentBounds();
        auto clampAxis = [](float d, float viewMin, float viewMax, float contentMin, float contentMax) {
            const float viewSize = viewMax - viewMin;
            const float contentSize = contentMax - contentMin;
            // The allowed range of the content's lower edge.
            float lo = viewMax - contentSize;
            // For a viewport from 0 to 100, content 300 long may have its lower edge from -200 to
            // 0, which keeps the viewport covered. Content 40 long may have it from 0 to 60, which
            // keeps it inside.
            float hi = viewMin;
            if (contentSize < viewSize) std::swap(lo, hi);
            const float target = Clamp(contentMin + d, std::min(lo, hi), std::max(lo, hi));
            // Returns the part of the move that is allowed: from -50, a delta of 80 aims at 30, is
            // clamped to 0 and comes back as 50.
            return target - contentMin;
        };
        delta.x = clampAxis(delta.x, v.xMin(), v.xMax(), c.xMin(), c.xMax());
        delta.y = clampAxis(delta.y, v.yMin(), v.yMax(), c.yMin(), c.yMax());
    }
    MoveContent(delta);
}

void ScrollView::BeginDrag(PointerEvent& event) {
    const RectTransform* view = viewport();
    if (view == nullptr) return;
    // From where the press began, so the movement within the drag threshold counts too.
    RectUtility::ScreenToLocal(*view, event.pressPosition, event.pressHit.camera, lastLocal_);
}

void ScrollView::Drag(PointerEvent& event) {
    const RectTransform* view = viewport();
    if (view == nullptr) return;
    Vector2 local;
    if (!RectUtility::ScreenToLocal(*view, event.position, event.pressHit.camera, local)) return;
    ScrollBy(local - lastLocal_);
    // Updated even when the clamp swallowed the movement, so the content follows at once when the
    // pointer turns back from an end.
    lastLocal_ = local;
}

void ScrollView::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<ScrollView&>(copy);
    c.content_ = map.Map(content_);
    c.viewport_ = map.Map(viewport_);
    c.horizontal_ = horizontal_;
    c.vertical_ = vertical_;
    c.movement_ = movement_;
}

}  // namespace engine
