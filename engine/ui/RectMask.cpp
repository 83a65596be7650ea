// Rectangle masks.
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/object/RectTransform.h"

namespace engine {

// Computes a mask's clip area as the axis-aligned bounds of its world corners, or a default Rect
// when the object has no RectTransform.
ENGINE_TYPE_DEFINE(RectMask, "Engine.RectMask")

Rect RectMask::worldClipRect() const {
    const RectTransform* rect = sceneObject()->rectTransform();
    if (rect == nullptr) return {};
    const auto corners = rect->GetWorldCorners();
    // Starting from a corner instead of zero keeps the world origin from stretching the bounds.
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
