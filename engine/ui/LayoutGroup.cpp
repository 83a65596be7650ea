// Layout group basics and the rebuild of every layout.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <utility>

#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SizeFitter.h"

namespace engine {

ENGINE_TYPE_DEFINE(LayoutGroup, "Engine.LayoutGroup")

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

// Shallowest first, in the list's order within one depth. Each depth is found once, not again
// for every comparison of the sort.
template <class T>
std::vector<T*> ByDepth(const std::vector<T*>& list, RectTransform* root) {
    std::vector<std::pair<int32_t, T*>> deep;
    for (T* item : list) {
        if (!item->isActiveAndEnabled()) continue;
        if (root != nullptr && !item->sceneObject()->IsChildOf(root->sceneObject())) continue;
        deep.emplace_back(DepthOf(item->sceneObject()), item);
    }
    std::stable_sort(deep.begin(), deep.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> out;
    out.reserve(deep.size());
    for (const auto& [depth, item] : deep) out.push_back(item);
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

void LayoutGroup::RebuildAll() {
    // A rebuild that moved nothing leaves the layouts at rest: until a change that can move them
    // is noted (a rectangle, an object shown or hidden, a group's setting), another would move
    // nothing either. One that moved something is followed by another, as before.
    static uint64_t restingAt = 0;
    if (drawn::version == restingAt) return;
    const uint64_t before = drawn::version;
    Rebuild(nullptr);
    restingAt = drawn::version == before ? before : 0;
}
void LayoutGroup::RebuildNow(RectTransform* root) {
    if (root != nullptr) Rebuild(root);
}

void LayoutGroup::Enabled() {
    Groups().push_back(this);
}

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

}  // namespace engine
