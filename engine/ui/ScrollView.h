// A scroll view: a content rectangle dragged inside a viewport, horizontally and/or vertically,
// kept inside the viewport's bounds (clamped) or not (unrestricted). Normalized position 0 is
// the left / bottom end, 1 the right / top end.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

enum class ScrollMovement : uint8_t { Unrestricted, Elastic, Clamped };

class ScrollView : public Component, public DragReceiver {
    ENGINE_TYPE(ScrollView, Component)
    ScrollView() = default;

    Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    // The visible area; this object's rectangle when not set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    // Elastic is kept as clamped: there is no spring-back animation.
    ScrollMovement movementType() const { return movement_; }
    void setMovementType(ScrollMovement movement) { movement_ = movement; }

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float value);
    // Moves the content by delta in viewport units on the enabled axes, clamped as configured.
    void ScrollBy(Vector2 delta);

    void BeginDrag(PointerEvent& event) override;
    void Drag(PointerEvent& event) override;

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    // The content's rectangle in the viewport's local space.
    Rect ContentBounds() const;
    void MoveContent(Vector2 delta);

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    Vector2 lastLocal_;
};

}  // namespace engine
