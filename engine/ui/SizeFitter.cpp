// Content size fitting.
#include "engine/ui/SizeFitter.h"

#include <algorithm>

#include "engine/object/RectTransform.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Resizes a rectangle to the preferred size of the enabled layout group beside it, and keeps a
// shared list of the enabled fitters. Enabled and Disabled maintain that list, and EnabledFitters
// exposes it so that other code can call Fit on each.
ENGINE_TYPE_DEFINE(SizeFitter, "Engine.SizeFitter")

namespace {
std::vector<SizeFitter*>& Fitters() {
    static std::vector<SizeFitter*> fitters;
    return fitters;
}
}  // namespace

void SizeFitter::Fit() {
    RectTransform* rect = sceneObject()->rectTransform();
    const LayoutGroup* group = GetComponent<LayoutGroup>();
    if (rect == nullptr || group == nullptr || !group->enabled()) return;
    // Both axes use this one measurement, taken before either size is written.
    const Vector2 preferred = group->PreferredSize();
    if (horizontal_ != FitMode::Unconstrained) rect->SetSizeWithCurrentAnchors(Axis::Horizontal, preferred.x);
    if (vertical_ != FitMode::Unconstrained) rect->SetSizeWithCurrentAnchors(Axis::Vertical, preferred.y);
}

// This is the live list, not a copy: enabling or disabling a fitter while iterating over it
// invalidates the iterators.
const std::vector<SizeFitter*>& SizeFitter::EnabledFitters() {
    return Fitters();
}

void SizeFitter::Enabled() {
    Fitters().push_back(this);
}

void SizeFitter::Disabled() {
    auto& list = Fitters();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void SizeFitter::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<SizeFitter&>(copy);
    c.horizontal_ = horizontal_;
    c.vertical_ = vertical_;
}

}  // namespace engine
