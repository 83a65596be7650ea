// The follow rig.
#include "engine/world3d/FollowCamera.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/CloneMap.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"

namespace engine {

// Holds a camera at a fixed offset from a followed object, looking back along that offset.
// LateFrame moves it after the Frame phase, easing by the frame's time, while Started and Snap
// pass a negative time to Place, which sets everything at once.
ENGINE_TYPE_DEFINE(FollowCamera, "Engine.FollowCamera")

namespace {

// Closes on to by a share of what is left, snapping once the rest no longer shows.
float Ease(float from, float to, float damping, float dt, float snap) {
    if (damping <= 0) return to;
    // With damping 5 and dt 0.1 half the gap closes, so 0 moves to 5 on the way to 10. The cap of
    // 1 stops a long frame from overshooting.
    const float next = from + (to - from) * std::min(1.0f, damping * dt);
    return std::fabs(to - next) < snap ? to : next;
}

}  // namespace

void FollowCamera::Snap() {
    Place(-1);
}

void FollowCamera::Started() {
    Snap();
}

void FollowCamera::LateFrame() {
    Place(Time::deltaTime());
}

void FollowCamera::Place(float dt) {
    Camera* cam = camera.get();
    if (cam == nullptr) return;
    const bool snap = dt < 0;
    cam->setFieldOfView(snap ? fieldOfView : Ease(cam->fieldOfView(), fieldOfView, fovDamping, dt, 0.01f));
    const SceneObject* followed = target.get();
    // Without a target the field of view still eases, but the camera stays put.
    if (followed == nullptr) return;
    const Vector3 focus = followed->transform()->position();
    Transform* eye = cam->transform();
    const Vector3 want = focus + offset;
    Vector3 at = want;
    if (!snap && positionDamping > 0) {
        const Vector3 now = eye->position();
        at = Vector3(Ease(now.x, want.x, positionDamping, dt, 0.001f),
                     Ease(now.y, want.y, positionDamping, dt, 0.001f),
                     Ease(now.z, want.z, positionDamping, dt, 0.001f));
    }
    eye->setPosition(at);
    // Always along the offset, so a lagging camera pans rather than turns.
    if (offset.sqrMagnitude() > 1e-8f) eye->setRotation(Quaternion::LookRotation((-offset).normalized()));
}

void FollowCamera::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<FollowCamera&>(copy);
    // The references go through the clone map, while the settings are copied as they are.
    c.target = map.Map(target.get());
    c.camera = map.Map(camera.get());
    c.offset = offset;
    c.fieldOfView = fieldOfView;
    c.fovDamping = fovDamping;
    c.positionDamping = positionDamping;
}

}  // namespace engine
