// Facing the camera.
#include "game/home/MLookAtCamera.h"

#include "engine/math/Quaternion.h"
#include "engine/object/CloneMap.h"
#include "engine/object/Transform.h"

namespace Lurix {

// Turns the object to face targetCamera by taking the camera's position at the object's own
// height, so height differences never tilt it.
ENGINE_TYPE_DEFINE(MLookAtCamera, "Lurix.MLookAtCamera")

void MLookAtCamera::Face() {
    engine::Camera* camera = targetCamera.get();
    if (camera == nullptr) return;
    engine::Transform* t = transform();
    const engine::Vector3 eye = camera->transform()->position();
    const engine::Vector3 own = t->position();
    tempPos = engine::Vector3(eye.x, own.y, eye.z) - own;
    // A camera straight above or below leaves no horizontal direction to normalise, so the last
    // rotation stays.
    if (tempPos.sqrMagnitude() < 1e-12f) return;
    t->setRotation(engine::Quaternion::LookRotation(tempPos.normalized()));
}

void MLookAtCamera::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    static_cast<MLookAtCamera&>(copy).targetCamera = map.Map(targetCamera.get());
}

}  // namespace Lurix
