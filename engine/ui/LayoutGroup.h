// The base of layout groups, which place the active children of their object: in a row or a
// column (LinearLayout), or in a grid (GridLayout). They run at the start of each frame, parents before
// children, and at once through RebuildNow. The children are anchored to the top-left corner of the group.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/DrawnVersion.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
    ENGINE_TYPE(LayoutGroup, Component)
    LayoutGroup() = default;

    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& padding) { drawn::Set(padding_, padding); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor anchor) { drawn::Set(childAlignment_, anchor); }

    // The size the group needs for its children as they are now.
    virtual Vector2 PreferredSize() const = 0;
    // Places the children in the group's rectangle.
    virtual void Arrange() = 0;

    // Every enabled group and size fitter below the current canvases (the frame hook calls this).
    static void RebuildAll();
    // Those at or below root only, now.
    static void RebuildNow(RectTransform* root);

  protected:
    void Enabled() override;
    void Disabled() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;

    // Active children that take part in the layout.
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's top-left corner at (x, y) below the group's top-left corner, with this size.
    static void Place(RectTransform& child, float x, float y, Vector2 size);
    // 0, 0.5 or 1 along each axis (x from the left, y from the top).
    Vector2 AlignmentFraction() const;

  private:
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
