// Row and column layouts, and the rebuild of every layout.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SizeFitter.h"

namespace engine {

ENGINE_TYPE_DEFINE(LayoutGroup, "Engine.LayoutGroup")
ENGINE_TYPE_DEFINE(LinearLayout, "Engine.LinearLayout")
ENGINE_TYPE_DEFINE(HorizontalLayout, "Engine.HorizontalLayout")
ENGINE_TYPE_DEFINE(VerticalLayout, "Engine.VerticalLayout")

namespace {

std::vector<LayoutGroup*>& Groups() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

int32_t DepthOf(const SceneObject* o) {
    int32_t depth = 0;
    for (; o != nullptr; o = o->parent()) ++depth;
    return depth;
}

template <class T>
std::vector<T*> ByDepth(const std::vector<T*>& list, RectTransform* root) {
    std::vector<T*> out;
    for (T* item : list) {
        if (!item->isActiveAndEnabled()) continue;
        if (root != nullptr && !item->sceneObject()->IsChildOf(root->sceneObject())) continue;
        out.push_back(item);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](T* a, T* b) { return DepthOf(a->sceneObject()) < DepthOf(b->sceneObject()); });
    return out;
}

void Rebuild(RectTransform* root) {
    const std::vector<LayoutGroup*> groups = ByDepth(Groups(), root);
    const std::vector<SizeFitter*> fitters = ByDepth(SizeFitter::EnabledFitters(), root);
    if (groups.empty() && fitters.empty()) return;
    // Parents place children, children fit their contents, then parents place them again with
    // the fitted sizes.
    for (LayoutGroup* g : groups) g->Arrange();
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it) (*it)->Fit();
    for (LayoutGroup* g : groups) g->Arrange();
}

}  // namespace

void LayoutGroup::RebuildAll() { Rebuild(nullptr); }
void LayoutGroup::RebuildNow(RectTransform* root) {
    if (root != nullptr) Rebuild(root);
}

void LayoutGroup::Enabled() { Groups().push_back(this); }

void LayoutGroup::Disabled() {
    auto& list = Groups();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void LayoutGroup::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<LayoutGroup&>(copy);
    c.padding_ = padding_;
    c.childAlignment_ = childAlignment_;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const SceneObject* self = sceneObject();
    for (int32_t i = 0; i < self->childCount(); ++i) {
        SceneObject* child = self->GetChild(i);
        if (!child->activeSelf()) continue;
        if (RectTransform* rect = child->rectTransform()) out.push_back(rect);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) {
    child.setAnchorMin({0, 1});
    child.setAnchorMax({0, 1});
    child.setSizeDelta(size);
    const Vector2 pivot = child.pivot();
    child.setAnchoredPosition({x + size.x * pivot.x, -y - size.y * (1 - pivot.y)});
}

Vector2 LayoutGroup::AlignmentFraction() const {
    const int a = static_cast<int>(childAlignment_);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

Vector2 LinearLayout::PreferredSize() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    float along = 0;
    float across = 0;
    for (const RectTransform* c : children) {
        const Vector2 size = c->rect().size();
        along += vertical_ ? size.y : size.x;
        across = std::max(across, vertical_ ? size.x : size.y);
    }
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
    c.spacing_ = spacing_;
    c.controlWidth_ = controlWidth_;
    c.controlHeight_ = controlHeight_;
    c.expandWidth_ = expandWidth_;
    c.expandHeight_ = expandHeight_;
    c.reverse_ = reverse_;
}

}  // namespace engine
