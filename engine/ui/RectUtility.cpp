// Screen-to-rectangle conversions: a ray from the camera met with the rectangle's plane.
#include "engine/ui/RectUtility.h"

#include <cmath>

#include "engine/object/RectTransform.h"
#include "engine/ui/Camera.h"

namespace engine {

// Converts between screen points and a rectangle's plane. ContainsScreenPoint builds on
// ScreenToLocal, which builds on ScreenToWorldOnRect, so a ray nearly parallel to the plane makes
// all three return false and leaves the output untouched. With a null camera, screen coordinates
// are taken as world x and y, both here and in WorldToScreen.
bool RectUtility::ScreenToWorldOnRect(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                      Vector3& world) {
    Ray ray;
    if (camera == nullptr) {
        ray.origin = {screen.x, screen.y, -1000.0f};
        ray.direction = Vector3::forward();
    } else {
        ray = camera->ScreenPointToRay(screen);
    }
    const Vector3 normal = rect.forward();
    const float denominator = Vector3::Dot(normal, ray.direction);
    if (std::fabs(denominator) < 1e-6f) return false;
    const float distance = Vector3::Dot(rect.position() - ray.origin, normal) / denominator;
    world = ray.GetPoint(distance);
    return true;
}

bool RectUtility::ScreenToLocal(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                Vector2& local) {
    Vector3 world;
    if (!ScreenToWorldOnRect(rect, screen, camera, world)) return false;
    local = rect.InverseTransformPoint(world).xy();
    return true;
}

bool RectUtility::ContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera) {
    Vector2 local;
    if (!ScreenToLocal(rect, screen, camera, local)) return false;
    // The local point and rect() are both measured from the pivot, so they compare directly, even
    // for a rotated or scaled rectangle. Points on the edges count as inside.
    const Rect r = rect.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectUtility::WorldToScreen(const Camera* camera, const Vector3& world) {
    if (camera == nullptr) return world.xy();
    return camera->WorldToScreenPoint(world).xy();
}

}  // namespace engine
