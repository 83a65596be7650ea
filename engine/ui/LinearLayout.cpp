// Row and column layouts.
#include "engine/ui/LinearLayout.h"

#include <algorithm>

#include "engine/object/RectTransform.h"

namespace engine {

// Lays out active children along one axis chosen by vertical_, so rows and columns share the same
// code, with each size split into a part along the axis and a part across it. PreferredSize totals
// the children's present sizes. Arrange starts from the same sizes, may replace them with equal
// shares, and hands each child to Place. Both take their list from LayoutChildren, so inactive
// children leave no gap.
ENGINE_TYPE_DEFINE(LinearLayout, "Engine.LinearLayout")
ENGINE_TYPE_DEFINE(HorizontalLayout, "Engine.HorizontalLayout")
ENGINE_TYPE_DEFINE(VerticalLayout, "Engine.VerticalLayout")

Vector2 LinearLayout::PreferredSize() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    float along = 0;
    float across = 0;
    for (const RectTransform* c : children) {
        const Vector2 size = c->rect().size();
        along += vertical_ ? size.y : size.x;
        across = std::max(across, vertical_ ? size.x : size.y);
    }
    // size() is unsigned, so the check for an empty list keeps size() - 1 from wrapping to a huge
    // count.
    if (!children.empty()) along += spacing_ * static_cast<float>(children.size() - 1);
    const Padding& p = padding();
    return vertical_ ? Vector2(across + p.left + p.right, along + p.top + p.bottom)
                     : Vector2(along + p.left + p.right, across + p.top + p.bottom);
}

void LinearLayout::Arrange() {
    RectTransform* self = sceneObject()->rectTransform();
    if (self == nullptr) return;
    std::vector<RectTransform*> children = LayoutChildren();
    if (reverse_) std::reverse(children.begin(), children.end());
    // The gap count and the division into shares below both rely on at least one child.
    if (children.empty()) return;
    const Padding& p = padding();
    const Vector2 area = self->rect().size();
    const float innerW = area.x - p.left - p.right;
    const float innerH = area.y - p.top - p.bottom;
    const float innerAlong = vertical_ ? innerH : innerW;
    const float innerAcross = vertical_ ? innerW : innerH;
    const bool controlAlong = vertical_ ? controlHeight_ : controlWidth_;
    const bool controlAcross = vertical_ ? controlWidth_ : controlHeight_;
    const bool expandAlong = vertical_ ? expandHeight_ : expandWidth_;
    const bool expandAcross = vertical_ ? expandWidth_ : expandHeight_;
    const float gaps = spacing_ * static_cast<float>(children.size() - 1);

    std::vector<Vector2> sizes;
    float total = 0;
    for (const RectTransform* c : children) {
        sizes.push_back(c->rect().size());
        total += vertical_ ? sizes.back().y : sizes.back().x;
    }
    // Resizing needs both flags of the axis; otherwise children keep their own size. With 300
    // inside the padding, three children and spacing 15, the gaps take 30 and each share is 90.
    if (controlAlong && expandAlong) {
        const float share = std::max(0.0f, (innerAlong - gaps) / static_cast<float>(children.size()));
        for (Vector2& s : sizes) (vertical_ ? s.y : s.x) = share;
        total = share * static_cast<float>(children.size());
    }
    if (controlAcross && expandAcross) {
        for (Vector2& s : sizes) (vertical_ ? s.x : s.y) = std::max(0.0f, innerAcross);
    }
    const Vector2 align = AlignmentFraction();
    const float free = innerAlong - total - gaps;
    // Leftover length shifts the whole run: 80 free at alignment 0.5 starts it 40 past the
    // padding. A negative remainder counts as zero, so children that are too long start at the
    // padding and overflow the far end.
    float cursor = (vertical_ ? p.top : p.left) + std::max(0.0f, free) * (vertical_ ? align.y : align.x);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = sizes[i];
        const float acrossSize = vertical_ ? s.x : s.y;
        const float acrossOffset = (vertical_ ? p.left : p.top) +
                                   std::max(0.0f, innerAcross - acrossSize) * (vertical_ ? align.x : align.y);
        if (vertical_) {
            Place(*children[i], acrossOffset, cursor, s);
            cursor += s.y + spacing_;
        } else {
            Place(*children[i], cursor, acrossOffset, s);
            cursor += s.x + spacing_;
        }
    }
}

void LinearLayout::CloneInto(Component& copy, const CloneMap& map) const {
    LayoutGroup::CloneInto(copy, map);
    auto& c = static_cast<LinearLayout&>(copy);
    // vertical_ is left out because the constructor of the copy's own type sets it.
    c.spacing_ = spacing_;
    c.controlWidth_ = controlWidth_;
    c.controlHeight_ = controlHeight_;
    c.expandWidth_ = expandWidth_;
    c.expandHeight_ = expandHeight_;
    c.reverse_ = reverse_;
}

}  // namespace engine
