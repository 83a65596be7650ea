// Scene objects with a camera.
#include "framework/resources/VCamera.h"

#include "engine/ui/Camera.h"

namespace Lurix {

// Ties a camera to a scene object: a given camera brings its own object, and without one a new
// camera is put on the object the base class supplies. Only a camera added here is destroyed with
// the wrapper.
ENGINE_TYPE_DEFINE(VCamera, "Lurix.VCamera")

namespace {

engine::SceneObject* ObjectOf(engine::Camera* cam) {
    return cam ? cam->sceneObject() : nullptr;
}

}  // namespace

VCamera::VCamera(engine::Camera* cam) : VSyncSceneObject(ObjectOf(cam)), _camera(cam) {
    if (!cam && sceneobject()) _camera = sceneobject()->AddComponent<engine::Camera>();
}

void VCamera::DoDestroy() {
    // The added camera goes before the base class lets go of the object, so that a pooled object
    // does not carry it to its next user.
    if (!isDestroyed() && !specifySceneObject()) {
        if (engine::Camera* cam = _camera.get()) engine::Object::DestroyImmediate(cam);
    }
    _camera.reset();
    VSyncSceneObject::DoDestroy();
}

}  // namespace Lurix
