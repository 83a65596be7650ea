// Layout groups place the active children of their object: in a row, in a column, or in a grid
// (GridLayout). They run at the start of each frame, parents before children, and at once
// through RebuildNow. The children are anchored to the top-left corner of the group.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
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
    void setPadding(const Padding& padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor anchor) { childAlignment_ = anchor; }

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

// A row (horizontal) or a column (vertical).
class LinearLayout : public LayoutGroup {
    ENGINE_TYPE(LinearLayout, LayoutGroup)

    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { spacing_ = spacing; }
    // The group sets its children's sizes (else it only moves them).
    bool childControlWidth() const { return controlWidth_; }
    void setChildControlWidth(bool on) { controlWidth_ = on; }
    bool childControlHeight() const { return controlHeight_; }
    void setChildControlHeight(bool on) { controlHeight_ = on; }
    // Controlled children share the free space.
    bool childForceExpandWidth() const { return expandWidth_; }
    void setChildForceExpandWidth(bool on) { expandWidth_ = on; }
    bool childForceExpandHeight() const { return expandHeight_; }
    void setChildForceExpandHeight(bool on) { expandHeight_ = on; }
    bool reverseArrangement() const { return reverse_; }
    void setReverseArrangement(bool on) { reverse_ = on; }

    Vector2 PreferredSize() const override;
    void Arrange() override;

  protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    bool vertical_;
    float spacing_ = 0;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
    bool reverse_ = false;
};

class HorizontalLayout : public LinearLayout {
    ENGINE_TYPE(HorizontalLayout, LinearLayout)
    HorizontalLayout() : LinearLayout(false) {}
};

class VerticalLayout : public LinearLayout {
    ENGINE_TYPE(VerticalLayout, LinearLayout)
    VerticalLayout() : LinearLayout(true) {}
};

}  // namespace engine
