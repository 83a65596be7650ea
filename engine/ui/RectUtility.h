// Conversions between screen points and rectangle transforms through a camera. A null camera
// means an overlay canvas, where world units are screen pixels.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectUtility {
  public:
    // The screen point on the rectangle's plane, in its local space (pivot at the origin).
    // False when the view ray runs parallel to the plane.
    static bool ScreenToLocal(const RectTransform& rect, Vector2 screen, const Camera* camera,
                              Vector2& local);
    // The same point in world space.
    static bool ScreenToWorldOnRect(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                    Vector3& world);
    static bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
    static Vector2 WorldToScreen(const Camera* camera, const Vector3& world);
};

}  // namespace engine
