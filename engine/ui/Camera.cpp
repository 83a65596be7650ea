// Camera projection and the list of enabled cameras.
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/object/Transform.h"
#include "engine/ui/Screen.h"

namespace engine {

// Converts points between world, viewport and screen, and tracks which cameras are enabled. World
// points are turned into camera space and then projected by ViewToViewport; ViewportToWorldPoint
// runs the same steps backwards, and the screen versions only scale by the pixel size. The Enabled
// and Disabled hooks maintain one shared list, from which AllCameras and main choose.
ENGINE_TYPE_DEFINE(Camera, "Engine.Camera")

namespace {
// Enabled cameras in the order they became enabled; their Disabled hook takes them out.
std::vector<Camera*>& EnabledCameras() {
    // Created on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

float Camera::pixelWidth() const {
    return static_cast<float>(Screen::width());
}
float Camera::pixelHeight() const {
    return static_cast<float>(Screen::height());
}
float Camera::aspect() const {
    return pixelWidth() / pixelHeight();
}

Vector3 Camera::ViewToViewport(const Vector3& view) const {
    if (orthographic_) {
        const float halfH = orthographicSize_;
        const float halfW = halfH * aspect();
        // With size 5 and aspect 2 the half-width is 10, so view.x = 5 lands at 0.75.
        return {view.x / halfW * 0.5f + 0.5f, view.y / halfH * 0.5f + 0.5f, view.z};
    }
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * kDegToRad);
    // A point in the camera's own plane would divide by zero, so it reads as the centre. Points
    // behind the camera still project, mirrored, and callers can tell them by the negative z.
    if (std::fabs(view.z) < 1e-6f) return {0.5f, 0.5f, view.z};
    return {view.x / (view.z * tanHalf * aspect()) * 0.5f + 0.5f, view.y / (view.z * tanHalf) * 0.5f + 0.5f,
            view.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    const Vector3 view = Quaternion::Inverse(t->rotation()) * (world - t->position());
    return ViewToViewport(view);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform* t = transform();
    Vector3 view;
    if (orthographic_) {
        const float halfH = orthographicSize_;
        const float halfW = halfH * aspect();
        view = {(viewport.x * 2 - 1) * halfW, (viewport.y * 2 - 1) * halfH, viewport.z};
    } else {
        const float tanHalf = std::tan(fieldOfView_ * 0.5f * kDegToRad);
        // Multiplying by z undoes the perspective divide, so z must be the wanted distance: at z =
        // 0 every viewport point becomes the camera's position.
        view = {(viewport.x * 2 - 1) * tanHalf * aspect() * viewport.z,
                (viewport.y * 2 - 1) * tanHalf * viewport.z, viewport.z};
    }
    return t->position() + t->rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 viewport{screen.x / pixelWidth(), screen.y / pixelHeight(), near_};
    Ray ray;
    ray.origin = ViewportToWorldPoint(viewport);
    if (orthographic_) {
        ray.direction = transform()->forward();
    } else {
        // The origin lies on the near plane, so the line from the camera through it is the view
        // ray. This needs a near distance other than 0, or the two points coincide.
        ray.direction = (ray.origin - transform()->position()).normalized();
    }
    return ray;
}

std::vector<Camera*> Camera::AllCameras() {
    // Sorts a copy: the shared list keeps its enabling order, which also decides between equal
    // depths, and callers can enable or disable cameras while walking the result.
    std::vector<Camera*> out = EnabledCameras();
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return out;
}

Camera* Camera::main() {
    for (Camera* c : EnabledCameras()) {
        // Goes by enabling order, not depth, when several cameras carry the tag.
        if (c->sceneObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

void Camera::Enabled() {
    EnabledCameras().push_back(this);
}

void Camera::Disabled() {
    auto& list = EnabledCameras();
    // The list holds raw pointers, so a camera must leave it before it is destroyed.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    // The copy must already be a Camera, as the cast is unchecked. A new setting has to be added
    // below, or clones keep its default.
    auto& c = static_cast<Camera&>(copy);
    c.depth_ = depth_;
    c.clearFlags_ = clearFlags_;
    c.cullingMask_ = cullingMask_;
    c.near_ = near_;
    c.far_ = far_;
    c.orthographic_ = orthographic_;
    c.orthographicSize_ = orthographicSize_;
    c.fieldOfView_ = fieldOfView_;
    c.occlusionCulling_ = occlusionCulling_;
    c.allowHdr_ = allowHdr_;
    c.allowMsaa_ = allowMsaa_;
    c.allowDynamicResolution_ = allowDynamicResolution_;
}

}  // namespace engine
