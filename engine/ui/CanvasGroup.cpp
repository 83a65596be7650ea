// Canvas group queries up the hierarchy.
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Answers whether an object may react, may take raycasts, and how opaque it is, by walking from it
// up through its ancestors. The three queries share one walk and differ in the visitor that folds
// each enabled group into the result. When no enabled group is met, or the object is null, the
// answers are true, true and 1.
ENGINE_TYPE_DEFINE(CanvasGroup, "Engine.CanvasGroup")

namespace {
template <class F>
void ForEachGroup(const SceneObject* object, F&& visit) {
    for (const SceneObject* o = object; o != nullptr; o = o->parent()) {
        if (!o->everHeldMarkedComponent()) continue;
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // A visitor returning false ends the walk at once. An ignoring group is visited before
            // the walk stops, so its own setting still counts.
            if (!visit(*g) || g->ignoreParentGroups()) return;
        }
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool allowed = true;
    // The lambda assigns and returns the same value, so the first non-interactable group settles
    // the answer.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts(); });
    return allowed;
}

float CanvasGroup::AlphaOf(const SceneObject* object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Alphas multiply: 0.5 inside 0.5 gives 0.25.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

void CanvasGroup::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<CanvasGroup&>(copy);
    c.alpha_ = alpha_;
    c.interactable_ = interactable_;
    c.blocksRaycasts_ = blocksRaycasts_;
    c.ignoreParentGroups_ = ignoreParentGroups_;
}

}  // namespace engine
