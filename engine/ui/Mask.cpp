// Masks.
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/object/RectTransform.h"

namespace engine {

ENGINE_TYPE_DEFINE(Mask, "Engine.Mask")
ENGINE_TYPE_DEFINE(RectMask, "Engine.RectMask")

void Mask::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    static_cast<Mask&>(copy).showMaskGraphic_ = showMaskGraphic_;
}

Rect RectMask::worldClipRect() const {
    const RectTransform* rect = sceneObject()->rectTransform();
    if (rect == nullptr) return {};
    const auto corners = rect->GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

}  // namespace engine
