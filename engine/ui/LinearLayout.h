// A row (HorizontalLayout) or a column (VerticalLayout) of children with padding and spacing,
// moved, or also sized when the group controls their size (sharing the free space with force
// expand). The two named forms differ only in their axis.
#pragma once

#include "engine/object/DrawnVersion.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayout : public LayoutGroup {
    ENGINE_TYPE(LinearLayout, LayoutGroup)

    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { drawn::Set(spacing_, spacing); }
    // The group sets its children's sizes (else it only moves them).
    bool childControlWidth() const { return controlWidth_; }
    void setChildControlWidth(bool on) { drawn::Set(controlWidth_, on); }
    bool childControlHeight() const { return controlHeight_; }
    void setChildControlHeight(bool on) { drawn::Set(controlHeight_, on); }
    // Controlled children share the free space.
    bool childForceExpandWidth() const { return expandWidth_; }
    void setChildForceExpandWidth(bool on) { drawn::Set(expandWidth_, on); }
    bool childForceExpandHeight() const { return expandHeight_; }
    void setChildForceExpandHeight(bool on) { drawn::Set(expandHeight_, on); }
    bool reverseArrangement() const { return reverse_; }
    void setReverseArrangement(bool on) { drawn::Set(reverse_, on); }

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
